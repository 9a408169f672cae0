#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/clock.h"

// What a phone offers a game. Each service has a desktop implementation, and a test may put its own in its place.
namespace vandrel {

struct DeviceInfo {
    int memoryMegabytes = 4096;
    int processorCount = 8;
    std::string language = "en";
    std::string uniqueId;
};

/// Every callback may come from another thread.
class VideoService {
public:
    struct ShowCallbacks {
        std::function<void()> opened;
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void(std::string error)> failed;
        /// What the showing earned, from a network that pays.
        std::function<void(std::int64_t millionths, std::string currency)> paid;
    };
    /// Called with the reason, or with nothing on success.
    using Completion = std::function<void(std::optional<std::string> error)>;

    virtual ~VideoService() = default;
    /// Shows the consent form unless it has been answered before.
    virtual void GatherConsent(Completion done) = 0;
    virtual bool CanRequestVideos() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void Load(const std::string& unitId, Completion done) = 0;
    virtual bool IsReady() const = 0;
    /// Uses up the loaded video. The game is suspended while it plays.
    virtual void Show(ShowCallbacks callbacks) = 0;
    /// Where the videos come from, for the log.
    virtual std::string NetworkName() const { return "House"; }
};

struct AnalyticsEvent {
    enum class Kind { Design, Progression, Resource, Advert };

    Kind kind = Kind::Design;
    std::string id;
    std::optional<double> value;
    std::vector<std::pair<std::string, std::string>> fields;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Send(const AnalyticsEvent& event) = 0;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    DateTime localTime;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    /// Returns an id to cancel it by.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Scheduled() const = 0;
    /// Removes what has been delivered, on a device that keeps a list of that.
    virtual void Dismiss(int /*id*/) {}
    virtual void DismissAll() {}
};

class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void RequestReview() = 0;
    /// Opens http, https and mailto links, and refuses all others.
    virtual bool OpenLink(const std::string& url) = 0;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

struct DeviceServices {
    DeviceInfo info;
    std::shared_ptr<VideoService> video;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<NotificationService> notifications;
    std::shared_ptr<StoreService> store;
    std::shared_ptr<Vibrator> vibrator;
};

/// None of the services is ever null.
DeviceServices& Device();

/// The running program and its screen.
namespace App {

/// In pixels.
int ScreenWidth();
int ScreenHeight();
bool HasFocus();
/// Ends the program after this frame.
void RequestQuit();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void SetVerticalSync(bool on);
void KeepScreenAwake(bool awake);
/// Keeps the last picture on the screen while a scene readies what must show with its first frame, for no more than
/// `frames` frames or until released. The frames run as ever; they are only not drawn.
void HoldPicture(int frames);
void ReleasePicture();
bool PictureHeld();

}  // namespace App
}  // namespace vandrel
