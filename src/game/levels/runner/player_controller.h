#pragma once

#include "game/core/singleton.h"
#include "game/levels/runner/game_manager.h"

namespace vandrel::Quillon {

/// Turns the finger's movement in this frame into steering, -1..1 each way.
class InputManager : public Singleton<InputManager> {
public:
    /// Before the ship reads it.
    static constexpr int kOrder = -1;

    /// Pixels of movement in a frame that steer fully.
    Vec2 sensitivity{10, 10};

    /// Zero in a scene without one.
    static Vec2 Touch() { return Instance() ? Instance()->touch : Vec2{}; }

private:
    void OnUpdate() override;

    Vec2 touch{};
};

/// The ship: it flies down the tunnel ever faster, collecting what it meets, until it hits something.
/// It needs a rigid body and a collider for the triggers.
class PlayerController : public Component {
public:
    static constexpr const char* kObstacleTag = "Enemy";
    static constexpr const char* kCoinTag = "Gold";
    static constexpr const char* kSpeedUpTag = "ItemSpeedUp";

    static Signal<>& PlayerDied();

    float sizeX = 1;
    float sizeY = 0.4f;
    /// Cloned where it crashes.
    Ref<Object> crashEffect;

    float Speed() const { return speed; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnStateChanged(GameState state, GameState old);
    void ScoreDistance(const GameManager& game);
    void Move();
    bool TouchesObstacle() const;
    void Crash();

    float speed = 0;
    /// Where play began, and where it last scored.
    float prePosZ = 0;
    float scoredZ = 0;
    int countItemSpeedUpTo = 0;
    bool isRun = false;
};

/// Leans its object into the steering.
class RotatePlayer : public Component {
    void OnUpdate() override;
};

/// Follows the ship down the tunnel, and shakes at the crash.
class CameraController : public Component {
public:
    Vec3 offset{0, 0.9f, -3};
    float shakeDuration = 0.1f;
    float shakeAmount = 0.2f;  ///< Metres.
    /// How fast the shake's own time runs.
    float decreaseFactor = 0.3f;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Vec3 anchor{};
    float shakeLeft = 0;
};

}  // namespace vandrel::Quillon
