#include "game/core/ads/ad_pacing.h"

#include "engine/scene/time.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/ads/adapter_sdk.h"
#include "game/core/game_events.h"

namespace vandrel::AdPacing {
namespace {

/// A reward that is reported this soon after the close still counts.
constexpr float kSettleSeconds = 0.5f;
/// Counted while the game has the focus.
constexpr float kTimeOutSeconds = 90;

/// False when no adapter took the request.
bool StartVideo(const std::string& placement, Action onReward, Action onNoReward) {
    Runner::Get().Begin(placement, std::move(onReward), std::move(onNoReward));
    const auto provider = Manager()->ShowRewarded([] { Runner::Get().Rewarded(); });
    if (provider) {
        GameEvents::AdShown("rewarded", placement, *provider);
    } else {
        Runner::Get().Cancel();
    }
    return provider.has_value();
}

}  // namespace

bool ShowRewarded(const std::string& placement, Action onReward, Action onNoReward) {
    if (Runner::Get().Busy()) return false;
    if (!RewardedReady()) {
        GameEvents::AdOpportunity("rewarded_" + placement, "not_ready");
    } else if (StartVideo(placement, std::move(onReward), onNoReward)) {
        return true;
    }
    if (onNoReward) onNoReward();
    return false;
}

bool RewardedReady() { return Manager() && Manager()->IsReadyRewarded(); }

AdManager* Manager() {
    return AdHolder::InstanceExists() ? AdHolder::Instance()->adManager.Get() : AdManager::Instance();
}

float Now() { return Time::RealNow(); }

Runner& Runner::Get() { return InstanceExists() ? *Instance() : CreatePersistent<Runner>("Ad Pacing"); }

void Runner::OnWake() {
    Singleton::OnWake();
    AdManager::RewardedClosed().Connect(this, &Runner::Closed);
    AdapterSdk::AdPaid().Connect(this, GameEvents::AdRevenue);
}

void Runner::Begin(std::string requestPlacement, Action reward, Action noReward) {
    // The last request may still be settling, and must not end this one.
    StopRoutines();
    placement = std::move(requestPlacement);
    onReward = std::move(reward);
    onNoReward = std::move(noReward);
    waiting = true;
    rewarded = false;
    startedAt = Now();
}

void Runner::Cancel() {
    waiting = false;
    onReward = {};
    onNoReward = {};
}

void Runner::Rewarded() {
    if (!waiting) return;
    rewarded = true;
    onNoReward = {};
    GameEvents::AdRewarded(placement);
    if (const Action callback = std::exchange(onReward, {})) callback();
}

void Runner::Closed() {
    if (waiting) Run(Settle());
}

Routine Runner::Settle() {
    co_await WaitRealSeconds(kSettleSeconds);
    if (!waiting) co_return;
    if (!rewarded) GameEvents::AdSkipped(placement);
    Finish();
}

void Runner::OnUpdate() {
    if (!waiting) return;
    if (!focused) startedAt = Now();
    if (Now() - startedAt > kTimeOutSeconds) Finish();
}

void Runner::OnFocus(bool hasFocus) {
    focused = hasFocus;
    // No frames run while the game is suspended, so OnUpdate alone cannot hold the clock.
    startedAt = Now();
}

void Runner::Finish() {
    // The request ends first, because the callback may make the next one.
    const Action callback = std::move(onNoReward);
    Cancel();
    if (callback) callback();
}

}  // namespace vandrel::AdPacing
