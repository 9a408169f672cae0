#pragma once

#include <string>

#include "game/core/singleton.h"

namespace vandrel {

class AdManager;

/// While one exists, rewarded videos come from its manager, even if that is none.
class AdHolder : public PersistentSingleton<AdHolder> {
public:
    Ref<AdManager> adManager;
};

/// The one door through which the game asks for a rewarded video.
namespace AdPacing {

/// `placement` tells analytics what the video is for. The callbacks may outlive their scene: capture `Ref`s.
///
/// True: a video is showing, and exactly one of the callbacks will run, on the main thread.
/// False: there was no video and `onNoReward` has run; or another request is in flight, and neither runs.
bool ShowRewarded(const std::string& placement, Action onReward, Action onNoReward = {});
bool RewardedReady();
/// May be null.
AdManager* Manager();
/// Real seconds since start-up.
float Now();

/// Follows the request in flight to its end.
class Runner : public Singleton<Runner> {
public:
    /// Makes the persistent runner on first use.
    static Runner& Get();
    /// A start-up hook, after the first scene.
    static void Boot() { Get(); }

    bool Busy() const { return waiting; }
    void Begin(std::string requestPlacement, Action reward, Action noReward);
    /// Ends the request with no callback and no report.
    void Cancel();
    /// May come before or after Closed.
    void Rewarded();
    void Closed();

    void OnWake() override;
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    Routine Settle();
    void Finish();

    std::string placement;
    Action onReward;
    Action onNoReward;
    bool waiting = false;
    bool rewarded = false;
    bool focused = true;
    float startedAt = 0;
};

}  // namespace AdPacing
}  // namespace vandrel
