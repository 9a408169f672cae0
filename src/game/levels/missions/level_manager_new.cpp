/*
 * Moves a level through its phases and tells listeners of each change. Win and Lose go through
 * End, which announces the ending first, while the enemy count and the other phase calls go
 * straight to ChangeLevelState. That method ignores a repeated phase and any change after a win or
 * loss.
 */
#include "game/levels/missions/level_manager_new.h"

#include "engine/device/log.h"
#include "game/core/game_events.h"
#include "game/core/wallet.h"

namespace vandrel {

Signal<>& LevelManagerNew::Started() {
    static Signal<> signal;
    return signal;
}

Signal<>& LevelManagerNew::Ending() {
    static Signal<> signal;
    return signal;
}

void LevelManagerNew::OnWake() {
    Singleton::OnWake();
    currency = Currency(startingCurrency);
}

void LevelManagerNew::OnStart() {
    Started().Emit();
    const auto [chapter, mission] = GameEvents::CurrentLevel();
    if (chapter > 0) GameEvents::Progression(GameEvents::ProgressionStatus::Start, chapter, mission);
}

void LevelManagerNew::End(MyLevelState result) {
    if (IsGameOver()) return;
    // Sent before the phase changes, so listeners still find the level undecided.
    Ending().Emit();
    ChangeLevelState(result);
}

void LevelManagerNew::DecrementNumberOfEnemies() {
    numberOfEnemiesChanged.Emit(--numberOfEnemies);
    if (numberOfEnemies < 0) {
        Log::Warning("[LEVEL] There should never be a negative number of enemies. Something broke!");
        numberOfEnemies = 0;
    }
    if (numberOfEnemies == 0) ChangeLevelState(MyLevelState::Win);
}

void LevelManagerNew::ChangeLevelState(MyLevelState newState) {
    if (levelState == newState || IsGameOver()) return;
    // What the end of a level records and pays, through every listener, is one change.
    const Wallet::Transaction together;
    // The new phase is stored before the signal goes out, so a listener that asks for LevelState
    // already gets it.
    levelStateChanged.Emit(std::exchange(levelState, newState), newState);
    if (newState == MyLevelState::Win) levelCompleted.Emit();
    if (newState == MyLevelState::Lose) levelFailed.Emit();
    // With no enemies left when spawning ends, no later decrement would bring the win, so it is
    // declared here.
    if (newState == MyLevelState::AllEnemiesSpawned && numberOfEnemies == 0) ChangeLevelState(MyLevelState::Win);
}

}  // namespace vandrel
