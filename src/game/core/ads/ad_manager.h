#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/ads/ad_adapter.h"
#include "game/core/singleton.h"

namespace vandrel {

/// Starts the providers of rewarded videos, and shows a video from the best one that is ready.
/// Features go through AdPacing instead.
class AdManager : public PersistentSingleton<AdManager>, private Logger {
public:
    std::vector<Ref<AdAdapter>> adapters;
    bool autoInitialize = true;
    /// Provider names, best first. Adapters that are not named come last, in their own order.
    std::vector<std::string> waterfallRewarded{"Tavex"};

    /// A video has closed or failed to show. Raised on the main thread.
    static Signal<>& RewardedClosed();

    void Initialize();
    bool IsReadyRewarded() const { return BestReadyAdapter() != nullptr; }
    /// Returns the provider's name, or nothing when no video is ready.
    std::optional<std::string> ShowRewarded(RewardAction action);
    std::optional<std::string> ShowRewarded(Action onReward);

    void OnStart() override;

private:
    AdAdapter* BestReadyAdapter() const;
    std::string_view ClassName() const override { return "AdManager"; }
};

}  // namespace vandrel
