/*
 * Runs the consent question and the reward card as system screens, and reports their results on a
 * worker thread. The usual order is GatherConsent, Load, Show: Load succeeds only with consent,
 * and Show uses up what Load made ready. The consent is kept as one word in a file and read back
 * on construction.
 */
#include "engine/device/desktop_video.h"

#include "engine/device/backend/video_screens.h"
#include "engine/device/files.h"
#include "engine/device/log.h"

namespace vandrel {
namespace {

/// The answer is the device's, not the game's: it outlasts a reset of the preferences.
constexpr const char* kConsentFile = "video-consent";
constexpr const char* kGiven = "yes";
constexpr const char* kRefused = "no";

}  // namespace

DesktopVideo::DesktopVideo() {
    try {
        // A missing file or any other text leaves the consent at NotAsked, so the form is shown
        // again.
        const std::string answer = Files::Exists(kConsentFile) ? Files::Read(kConsentFile) : "";
        if (answer == kGiven) consent = Consent::Given;
        if (answer == kRefused) consent = Consent::Refused;
    } catch (const FileError& failure) {
        Log::Warning(failure.what());
    }
}

void DesktopVideo::GatherConsent(Completion done) {
    if (consent != Consent::NotAsked) return Succeed(std::move(done));
    // `self` keeps this object alive while the form is open, which requires that a shared_ptr owns
    // it.
    ShowSystemScreen(MakeConsentForm([self = shared_from_this(), done](bool given) {
        self->StoreConsent(given);
        self->Succeed(done);
    }));
}

void DesktopVideo::StoreConsent(bool given) {
    // Set before the file is written, so the answer holds for this run even if saving fails.
    consent = given ? Consent::Given : Consent::Refused;
    try {
        Files::Write(kConsentFile, given ? kGiven : kRefused);
    } catch (const FileError& failure) {
        Log::Warning(failure.what());
    }
}

void DesktopVideo::Succeed(Completion done) {
    // An empty optional means no error.
    callbackThread.Post([done = std::move(done)] { done(std::nullopt); });
}

void DesktopVideo::Initialize(std::function<void()> done) { callbackThread.Post(std::move(done)); }

void DesktopVideo::Load(const std::string&, Completion done) {
    callbackThread.Post([this, done = std::move(done)] {
        loaded = CanRequestVideos();
        done(loaded ? std::nullopt : std::optional<std::string>("Videos have not been allowed"));
    });
}

void DesktopVideo::Show(ShowCallbacks callbacks) {
    // Tests and clears in one step, so each load pays for one showing even if two calls meet.
    if (!loaded.exchange(false)) {
        if (callbacks.failed) callbackThread.Post([failed = callbacks.failed] { failed("No video is loaded"); });
        return;
    }
    callbackThread.Post(callbacks.opened);
    ShowSystemScreen(MakeVideoCard(kVideoSeconds, [self = shared_from_this(), callbacks](bool watched) {
        // The reward is posted ahead of the closing, and only if the card ran to its end.
        if (watched) self->callbackThread.Post(callbacks.rewarded);
        self->callbackThread.Post(callbacks.closed);
    }));
}

}  // namespace vandrel
