#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/ads/ad_adapter.h"

namespace vandrel {

/// Drives the device's video service: gathers consent, starts it, and keeps one video loaded at all times.
/// The service calls back on threads of its own. Each callback goes whole to the main thread, so nothing here is
/// locked.
class AdapterSdk : public AdAdapter {
public:
    static AdapterSdk* Instance() { return instance; }
    /// Whether any video has loaded in this run.
    static bool RewardedAdLoaded() { return rewardedAdLoaded; }
    /// An impression was paid for: its format, its value in currency units and the currency's code.
    static Signal<const std::string&, double, const std::string&>& AdPaid();

    std::string ProviderName() const override { return "Tavex"; }
    void Initialize() override;
    bool IsReadyRewarded() const override;
    void ShowRewarded(RewardAction action) override;

    void OnWake() override;

private:
    using Error = std::optional<std::string>;

    template <class... Arguments>
    auto OnMainThread(void (AdapterSdk::*method)(Arguments...));

    void OnConsentGathered(const Error& error);
    void OnInitialized();
    void RequestRewardedAd();
    void OnLoaded(const Error& error);
    Routine RetryLater();
    void OnEarnedReward();
    void OnClosed();
    void OnFailedToShow(const std::string& error);
    void OnPaid(std::int64_t millionths, const std::string& currency);
    std::string_view ClassName() const override { return "AdapterSdk"; }

    static inline Ref<AdapterSdk> instance;
    static inline bool rewardedAdLoaded = false;

    bool hasVideo = false;
    /// Failed loads in a row.
    int rewardedRetries = 0;
};

}  // namespace vandrel
