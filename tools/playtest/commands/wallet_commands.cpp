/*
 * Adds the player's four currencies to the "state" report, with no command of its own. Without a
 * GameManager they are null, so the keys are present either way.
 */
#include "game/core/game_manager.h"
#include "playtest/driver.h"

namespace vandrel {

void AddWalletCommands(Driver& driver) {
    driver.stateReporters.push_back([](Json& state) {
        const GameManager* manager = GameManager::Instance();
        state.Set("coins", manager ? Json(manager->CoinsCurrency()) : Json());
        state.Set("gems", manager ? Json(manager->GemsCurrency()) : Json());
        state.Set("tickets", manager ? Json(manager->RewardAdCurrency()) : Json());
        state.Set("spins", manager ? Json(manager->SpinCurrency()) : Json());
    });
}

}  // namespace vandrel
