/*
 * Holds the process-wide device services and app state, each built on first use and handed out by
 * reference. The App functions only read or set fields of that state, so a request such as
 * quitting takes effect when other code acts on it. Until another video service is put in,
 * NoVideos answers each call at once, on the caller's thread.
 */
#include "engine/device/services.h"

#include "engine/device/backend/app_state.h"
#include "engine/device/desktop_services.h"

namespace vandrel {
namespace {

/// Until there is a screen to show them on, there are no videos.
class NoVideos final : public VideoService {
public:
    // Consent and Initialize succeed, so a start-up that waits for them goes on; Load and Show are
    // what fail.
    void GatherConsent(Completion done) override { done(std::nullopt); }
    bool CanRequestVideos() const override { return false; }
    void Initialize(std::function<void()> done) override { done(); }
    void Load(const std::string&, Completion done) override { done(kReason); }
    bool IsReady() const override { return false; }
    void Show(ShowCallbacks callbacks) override {
        if (callbacks.failed) callbacks.failed(kReason);
    }

private:
    static constexpr const char* kReason = "There are no videos";
};

}  // namespace

DeviceServices& Device() {
    // Every service pointer is filled here, which keeps the promise that none is null; info keeps
    // its defaults.
    static DeviceServices services{.video = std::make_shared<NoVideos>(),
                                   .analytics = std::make_shared<AnalyticsFile>(),
                                   .notifications = std::make_shared<NotificationSchedule>(),
                                   .store = std::make_shared<DesktopStore>(),
                                   .vibrator = std::make_shared<PadVibrator>()};
    return services;
}

AppState& TheAppState() {
    static AppState state;
    return state;
}

int App::ScreenWidth() { return TheAppState().screenSize.x; }
int App::ScreenHeight() { return TheAppState().screenSize.y; }
bool App::HasFocus() { return TheAppState().focused; }
void App::RequestQuit() { TheAppState().quitRequested = true; }
int App::TargetFrameRate() { return TheAppState().targetFrameRate; }
void App::SetTargetFrameRate(int framesPerSecond) { TheAppState().targetFrameRate = framesPerSecond; }
void App::SetVerticalSync(bool on) { TheAppState().verticalSync = on; }
void App::KeepScreenAwake(bool awake) { TheAppState().keepAwake = awake; }
// The new count replaces the old one: 5 and then 2 leaves 2. Zero or less holds nothing.
void App::HoldPicture(int frames) { TheAppState().heldFrames = std::max(frames, 0); }
void App::ReleasePicture() { TheAppState().heldFrames = 0; }
bool App::PictureHeld() { return TheAppState().heldFrames > 0; }

}  // namespace vandrel
