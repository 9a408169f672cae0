/*
 * Starts the adapters and sends a show request to the ready one that stands earliest in the
 * waterfall. The returned name tells the caller who took the request, and an empty result means
 * that the action was dropped.
 */
#include "game/core/ads/ad_manager.h"

#include <algorithm>

#include "engine/device/log.h"

namespace vandrel {

Signal<>& AdManager::RewardedClosed() {
    static Signal<> closed;
    return closed;
}

void AdManager::OnStart() {
    // A duplicate still starts, and must not ask for consent a second time.
    if (autoInitialize && Instance() == this) Initialize();
}

void AdManager::Initialize() {
    Event("Initialize");
    for (AdAdapter* adapter : adapters) {
        // A handle whose adapter was destroyed reads as null and is skipped.
        if (adapter) adapter->Initialize();
    }
}

std::optional<std::string> AdManager::ShowRewarded(RewardAction action) {
    AdAdapter* adapter = BestReadyAdapter();
    if (!adapter) {
        Log::Warning("Rewarded not ready.");
        return std::nullopt;
    }
    Event("ShowRewarded", {{"Provider", adapter->ProviderName()}});
    adapter->ShowRewarded(std::move(action));
    return adapter->ProviderName();
}

std::optional<std::string> AdManager::ShowRewarded(Action onReward) {
    return ShowRewarded([onReward](const std::string&, const std::string&, float) {
        if (onReward) onReward();
    });
}

AdAdapter* AdManager::BestReadyAdapter() const {
    const auto rank = [&](const AdAdapter* adapter) {
        // An unlisted name yields the end iterator, which ranks after every listed one.
        return std::ranges::find(waterfallRewarded, adapter->ProviderName());
    };
    AdAdapter* best = nullptr;
    for (AdAdapter* adapter : adapters) {
        // The strict comparison keeps the earlier adapter on a tie, as between two unlisted ones.
        if (adapter && adapter->IsReadyRewarded() && (!best || rank(adapter) < rank(best))) best = adapter;
    }
    return best;
}

}  // namespace vandrel
