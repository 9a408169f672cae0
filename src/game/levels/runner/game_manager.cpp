/*
 * Holds the runner's state and announces its changes through a static signal. On waking, a manager
 * replaces the older one and subscribes to the ship's death and to the level's start and end; on
 * starting, it enters Prepare. Play follows at the end of the frame in which it is asked for.
 */
#include "game/levels/runner/game_manager.h"

#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "game/levels/missions/level_manager_new.h"
#include "game/levels/runner/player_controller.h"

namespace vandrel::Quillon {

Signal<GameState, GameState>& GameManager::GameStateChanged() {
    static Signal<GameState, GameState> signal;
    return signal;
}

Signal<>& GameManager::StartLoadingModel() {
    static Signal<> signal;
    return signal;
}

Signal<>& GameManager::CompleteLoadingModel() {
    static Signal<> signal;
    return signal;
}

void GameManager::OnWake() {
    if (instance) instance->Owner().DestroyNow();
    instance = this;
    Owner().MakePersistent();
    PlayerController::PlayerDied().Connect(this, &GameManager::GameOver);
    LevelManagerNew::Started().Connect(this, &GameManager::StartGame);
    LevelManagerNew::Ending().Connect(this, &GameManager::GameOver);
}

void GameManager::OnStart() {
    App::SetTargetFrameRate(targetFrameRate);
    PrepareGame();
}

void GameManager::SetState(GameState newState) {
    const GameState old = std::exchange(state, newState);
    // The state is stored before the signal goes out, so listeners that read it back see the new
    // one. Setting the same state again emits nothing.
    if (old != newState) GameStateChanged().Emit(newState, old);
}

void GameManager::PrepareGame() {
    SetState(GameState::Prepare);
    FinishLoading();
    // The flag is static, so it outlives the reload that RestartGame asks for. Reading it also
    // clears it, so one request starts play once.
    if (std::exchange(isRestart, false)) StartGame();
}

Routine GameManager::StartAtEndOfFrame() {
    co_await EndOfFrame();
    SetState(GameState::Playing);
}

void GameManager::GameOver() {
    ++gameCount;
    SetState(GameState::GameOver);
}

void GameManager::RestartGame(float delay) {
    isRestart = true;
    RunAfter(delay, [] { Scenes::Load(Scenes::Current()); });
}

void GameManager::ShowPlayer(bool shown) const {
    if (playerController) playerController->Owner().SetActive(shown);
}

Routine GameManager::ReplaceShip(int index) {
    if (playerController) playerController->Owner().DestroyNow();
    co_await EndOfFrame();
    // The old ship is already gone here, so an index out of range or an empty slot leaves the run
    // without one. With three templates, 0 to 2 are valid.
    if (index < 0 || index >= std::ssize(characters) || !characters[index]) {
        Log::Info(Format("There is no character {0}", index));
        co_return;
    }
    playerController = characters[index]->Clone(startPlayerPosition, {}).Get<PlayerController>();
}

}  // namespace vandrel::Quillon
