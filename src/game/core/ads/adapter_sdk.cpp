/*
 * Drives the device's video service through consent, start-up, loading, showing and loading again.
 * Each step is begun by the callback of the one before, and those callbacks pass through
 * OnMainThread. A failed load is tried again after a growing wait, and a closed video leads
 * straight to the next load.
 */
#include "game/core/ads/adapter_sdk.h"

#include "engine/device/services.h"
#include "engine/math/format.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/ads/thread_save_executor.h"

namespace vandrel {
namespace {

constexpr float kFirstRetrySeconds = 5;
constexpr float kMaxRetrySeconds = 120;
/// Enough doublings to reach the longest wait.
constexpr int kMaxRetryExponent = 5;

/// What the video service grants: it knows one kind of reward.
constexpr const char* kRewardType = "Reward";
constexpr float kRewardAmount = 1;

VideoService& Videos() { return *Device().video; }

}  // namespace

template <class... Arguments>
auto AdapterSdk::OnMainThread(void (AdapterSdk::*method)(Arguments...)) {
    // The callback holds a Ref instead of `this`, so a result that arrives after the adapter is
    // destroyed is dropped.
    return ThreadSaveExecutor::Deferred([self = Ref<AdapterSdk>(this), method](Arguments... arguments) {
        if (self) (self.Get()->*method)(arguments...);
    });
}

Signal<const std::string&, double, const std::string&>& AdapterSdk::AdPaid() {
    static Signal<const std::string&, double, const std::string&> paid;
    return paid;
}

void AdapterSdk::OnWake() {
    // The first adapter to wake keeps the place while it lives.
    if (!instance) instance = this;
}

void AdapterSdk::Initialize() {
    if (initialized) return;
    Event("Initialize");
    Videos().GatherConsent(OnMainThread(&AdapterSdk::OnConsentGathered));
}

void AdapterSdk::OnConsentGathered(const Error& error) {
    Event("OnConsentInfoUpdated", {{"ConsentError", error.value_or("")}});
    // An error ends the chain with `initialized` still false, so a later Initialize asks for
    // consent again.
    if (error) return;
    Event("OnLoadAndShowConsentFormIfRequired", {{"FormError", ""}});
    if (Videos().CanRequestVideos()) Videos().Initialize(OnMainThread(&AdapterSdk::OnInitialized));
}

void AdapterSdk::OnInitialized() {
    Event("OnInitialized");
    initialized = true;
    // Without a unit id nothing is requested, though the adapter still reports itself ready.
    if (placements.loadRewarded && !placements.rewarded.empty()) RequestRewardedAd();
    Event("AdapterReady", {{"Adapter", Videos().NetworkName()}});
}

void AdapterSdk::RequestRewardedAd() {
    // Cleared before loading, so that IsReadyRewarded stays false until OnLoaded reports success.
    hasVideo = false;
    Videos().Load(placements.rewarded, OnMainThread(&AdapterSdk::OnLoaded));
}

void AdapterSdk::OnLoaded(const Error& error) {
    if (error) {
        Event("OnRewardedAdFailedToLoad", {{"Error", *error}});
        Run(RetryLater());
        return;
    }
    hasVideo = true;
    // The next failure after a success waits the shortest time again.
    rewardedRetries = 0;
    rewardedAdLoaded = true;
    Event("OnRewardedAdLoaded", {{"MediationAdapter", Videos().NetworkName()}});
}

Routine AdapterSdk::RetryLater() {
    // Successive failures wait 5, 10, 20, 40 and 80 seconds; the sixth would give 160 and is held
    // at 120, as are those after it.
    const float seconds = std::min(kFirstRetrySeconds * (1 << rewardedRetries), kMaxRetrySeconds);
    rewardedRetries = std::min(rewardedRetries + 1, kMaxRetryExponent);
    // Real seconds keep the retry going while the time scale is 0.
    co_await WaitRealSeconds(seconds);
    RequestRewardedAd();
}

bool AdapterSdk::IsReadyRewarded() const { return hasVideo && Videos().IsReady(); }

void AdapterSdk::ShowRewarded(RewardAction action) {
    Event("ShowRewarded");
    // Stored before the video is shown, because OnEarnedReward pays out through the stored action.
    AdAdapter::ShowRewarded(std::move(action));
    Videos().Show({.opened = [] {},
                   .rewarded = OnMainThread(&AdapterSdk::OnEarnedReward),
                   .closed = OnMainThread(&AdapterSdk::OnClosed),
                   .failed = OnMainThread(&AdapterSdk::OnFailedToShow),
                   .paid = OnMainThread(&AdapterSdk::OnPaid)});
}

void AdapterSdk::OnEarnedReward() {
    Event("OnRewardedAdUserEarnedReward", {{"Reward", kRewardType}, {"Amount", Format("{0}", kRewardAmount)}});
    GiveReward(kRewardType, kRewardAmount);
}

void AdapterSdk::OnClosed() {
    AdManager::RewardedClosed().Emit();
    RequestRewardedAd();
}

// Handled like a close, so whoever waits on RewardedClosed hears of it and another video is
// loaded.
void AdapterSdk::OnFailedToShow(const std::string& /*error*/) { OnClosed(); }

void AdapterSdk::OnPaid(std::int64_t millionths, const std::string& currency) {
    // The amount comes in millionths of the currency: 2500000 is emitted as 2.5.
    AdPaid().Emit("rewarded", static_cast<double>(millionths) / 1e6, currency);
}

}  // namespace vandrel
