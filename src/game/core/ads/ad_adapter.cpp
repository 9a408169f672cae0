/*
 * Binds the pending action to its arguments while emptying the field, so a second call finds
 * nothing to queue.
 */
#include "game/core/ads/ad_adapter.h"

#include "game/core/ads/thread_save_executor.h"

namespace vandrel {

void AdAdapter::GiveReward(const std::string& rewardType, float amount) {
    if (!rewardAction) return;
    ThreadSaveExecutor::Execute(std::bind_front(std::exchange(rewardAction, {}), ProviderName(), rewardType, amount));
}

}  // namespace vandrel
