#pragma once

#include "engine/device/services.h"

namespace vandrel {

/// JSON lines in the data folder; nothing leaves the machine. A full file takes the place of the one older file.
class AnalyticsFile final : public AnalyticsService {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.old.jsonl";
    static constexpr std::size_t kMaxBytes = 256 * 1024;

    void Send(const AnalyticsEvent& event) override;

private:
    bool warned = false;
};

/// Keeps the schedule in the data folder. Nothing is ever shown: a notification leaves the list when its time comes.
class NotificationSchedule final : public NotificationService {
public:
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override;

private:
    int lastId = 0;
};

/// There is no store to review the game in. Links open in the user's browser or mail program.
class DesktopStore final : public StoreService {
public:
    /// An http, https or mailto link without control characters.
    static bool IsSafeLink(std::string_view url);

    void RequestReview() override {}
    bool OpenLink(const std::string& url) override;
};

/// Rumbles the gamepad, where there is one.
class PadVibrator final : public Vibrator {
public:
    void Vibrate(int milliseconds) override;
};

/// The id that is kept in the data folder, so that it moves with the saves. The first call stores `fresh`.
std::string StoredDeviceId(const std::string& fresh);

}  // namespace vandrel
