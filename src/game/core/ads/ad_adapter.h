#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/core/ads/logger.h"

namespace vandrel {

using RewardAction = std::function<void(const std::string& provider, const std::string& rewardType, float amount)>;

struct Placements {
    bool loadRewarded = true;
    /// The unit id of rewarded videos.
    std::string rewarded;
};

/// One provider of rewarded videos. As it stands it is a provider that never has one.
class AdAdapter : public Component, protected Logger {
public:
    /// The game's key at the provider, and its unit ids, for the running platform.
    std::string key;
    Placements placements;

    bool Initialized() const { return initialized; }

    /// The provider's key in the waterfall.
    virtual std::string ProviderName() const { return {}; }
    virtual void Initialize() {}
    virtual bool IsReadyRewarded() const { return false; }
    virtual void ShowRewarded(RewardAction action) { rewardAction = std::move(action); }

protected:
    /// Queues the pending reward action and forgets it, so that one show pays once. Main thread only.
    void GiveReward(const std::string& rewardType, float amount);
    std::string_view ClassName() const override { return "AdAdapter"; }

    bool initialized = false;

private:
    RewardAction rewardAction;
};

}  // namespace vandrel
