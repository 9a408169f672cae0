#pragma once

#include <atomic>

#include "engine/device/services.h"
#include "engine/device/worker.h"

namespace vandrel {

/// Rewarded videos without a network: a consent form, and for each video a card of our own that can be closed early.
/// Both suspend the game. Callbacks come from another thread, as a phone's do.
class DesktopVideo final : public VideoService, public std::enable_shared_from_this<DesktopVideo> {
public:
    static constexpr float kVideoSeconds = 5;

    DesktopVideo();

    void GatherConsent(Completion done) override;
    bool CanRequestVideos() const override { return consent == Consent::Given; }
    void Initialize(std::function<void()> done) override;
    void Load(const std::string& unitId, Completion done) override;
    bool IsReady() const override { return loaded; }
    void Show(ShowCallbacks callbacks) override;

    /// Waits for the callbacks that are on their way.
    void FinishCallbacks() { callbackThread.Drain(); }

private:
    enum class Consent { NotAsked, Given, Refused };

    void StoreConsent(bool given);
    void Succeed(Completion done);

    std::atomic<Consent> consent = Consent::NotAsked;
    std::atomic<bool> loaded = false;
    Worker callbackThread;
};

}  // namespace vandrel
