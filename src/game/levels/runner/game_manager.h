#pragma once

#include <vector>

#include "engine/scene/scene.h"

/// The endless-tunnel game.
namespace vandrel::Quillon {

class PlayerController;

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver };
/// What makes the score, or the speed, grow.
enum class ScoreMode { Distance, Obstacle };
enum class AccelerationMode { Distance, Obstacle };

/// The state of the run. It survives scene loads, and a newer one takes an older one's place.
class GameManager : public Component {
public:
    static GameManager* Instance() { return instance; }
    static bool IsPlaying() { return instance && instance->State() == GameState::Playing; }
    /// With the new state and the old.
    static Signal<GameState, GameState>& GameStateChanged();
    static Signal<>& StartLoadingModel();
    static Signal<>& CompleteLoadingModel();
    /// Games over so far.
    static int GameCount() { return gameCount; }

    int targetFrameRate = 30;
    ScoreMode scoreMode = ScoreMode::Distance;
    float DistanceGetScore = 1;  ///< Metres for each `PlusScore` points.
    int PlusScore = 1;
    AccelerationMode AccelMode = AccelerationMode::Distance;
    /// Speed gained for each metre, or for each obstacle passed.
    float accelIndex = 0.1f;
    float minMoveSpeed = 3;
    float maxMoveSpeed = 10;
    float coinFrequency = 0.1f;
    Vec3 startPlayerPosition{};
    /// Templates of the ships.
    std::vector<Ref<Object>> characters;
    Ref<PlayerController> playerController;

    GameState State() const { return state; }
    void SetState(GameState newState);

    void PrepareGame();
    /// Play begins when this frame ends.
    void StartGame() { Run(StartAtEndOfFrame()); }
    void GameOver();
    /// Reloads the scene after some seconds, straight into play.
    void RestartGame(float delay = 0);

    void HidePlayer() const { ShowPlayer(false); }
    void ShowPlayer(bool shown = true) const;
    /// Destroys the ship at once, and makes the new one when this frame ends.
    void CreateNewCharacter(int index) { Run(ReplaceShip(index)); }
    void Loading() const { StartLoadingModel().Emit(); }
    void FinishLoading() const { CompleteLoadingModel().Emit(); }

private:
    void OnWake() override;
    void OnStart() override;

    Routine StartAtEndOfFrame();
    Routine ReplaceShip(int index);

    static inline Ref<GameManager> instance;
    static inline bool isRestart = false;
    static inline int gameCount = 0;

    GameState state = GameState::Prepare;
};

}  // namespace vandrel::Quillon
