/*
 * Flies the ship while the game is playing: each frame it scores, accelerates, moves and then
 * tests for a crash. InputManager reduces the finger's movement to a steering vector, which the
 * ship uses to move and RotatePlayer uses to lean. Entering Playing resets the marks from which
 * distance is measured. A crash emits PlayerDied, which the game manager answers by ending the run
 * and the camera by shaking.
 */
#include "game/levels/runner/player_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/levels/runner/road.h"
#include "game/levels/runner/scores.h"
#include "game/menu/sound_manager.h"

namespace vandrel::Quillon {
namespace {

constexpr float kRunDelay = 0.1f;
constexpr float kWreckSeconds = 0.05f;
constexpr float kPitchLean = -40;
constexpr float kRollLean = -60;
constexpr float kLeanRate = 10;
/// The camera keeps nearer the tunnel's middle than the ship does.
constexpr float kCameraSideShare = 0.6f;

void AddScore(int points) {
    if (ScoreManager* scores = ScoreManager::Instance()) scores->AddScore(points);
}

}  // namespace

void InputManager::OnUpdate() {
    const auto fingers = Input::Touches();
    // Only the first finger steers. With a sensitivity of 10, a movement of 5 pixels gives 0.5 and
    // one of 25 is held to 1.
    touch = fingers.empty() ? Vec2{} : glm::clamp(fingers.front().delta / sensitivity, -1.0f, 1.0f);
}

Signal<>& PlayerController::PlayerDied() {
    static Signal<> signal;
    return signal;
}

void PlayerController::OnStart() {
    GameManager::GameStateChanged().Connect(this, &PlayerController::OnStateChanged);
    // A ship made while play is already on has missed the signal, so it takes the current state by
    // hand; otherwise its marks would stay at zero.
    if (const GameManager* game = GameManager::Instance()) OnStateChanged(game->State(), GameState::Prepare);
    RunAfter(kRunDelay, [this] { isRun = true; });
}

void PlayerController::OnStateChanged(GameState state, GameState) {
    if (state != GameState::Playing) return;
    prePosZ = scoredZ = Position().z;
    speed = GameManager::Instance()->minMoveSpeed;
}

void PlayerController::OnUpdate() {
    if (!isRun || !GameManager::IsPlaying()) return;
    const GameManager& game = *GameManager::Instance();
    if (game.scoreMode == ScoreMode::Distance) ScoreDistance(game);
    if (game.AccelMode == AccelerationMode::Distance) {
        // Worked out from the distance flown rather than added up by frame. With the default
        // settings, 20 metres give 3 + 20 * 0.1 = 5, and the cap of 10 is reached at 70 metres.
        speed =
            Clamp(game.minMoveSpeed + (Position().z - prePosZ) * game.accelIndex, game.minMoveSpeed, game.maxMoveSpeed);
    }
    Move();
    if (TouchesObstacle()) Crash();
}

void PlayerController::ScoreDistance(const GameManager& game) {
    if (Position().z - scoredZ < game.DistanceGetScore) return;
    // The mark moves by one step, not to the ship, so the remainder counts towards the next score:
    // at 1.2 metres with a step of 1, 0.2 is carried over.
    scoredZ += game.DistanceGetScore;
    AddScore(game.PlusScore);
}

void PlayerController::Move() {
    // The touch's y is left out: it only tilts the ship in RotatePlayer.
    Vec3 position = Position() + Vec3(InputManager::Touch().x, 0, 1) * (speed * Time::Delta());
    if (const RoadManager* road = RoadManager::Instance()) {
        // How far the ship's centre may stray from the axis. A tunnel 4 by 4 and the default ship
        // give 2 - 0.5 = 1.5 sideways and 2 - 0.4 = 1.6 up or down.
        const Vec2 room{road->tunnelWidth / 2 - sizeX / 2, road->tunnelHeight / 2 - sizeY};
        position = {glm::clamp(Vec2(position), -room, room), position.z};
    }
    Owner().SetPosition(position);
}

bool PlayerController::TouchesObstacle() const {
    return std::ranges::any_of(Physics::OverlapSphere(Position(), sizeY / 2, {.ignore = &Owner()}),
                               [](const Collider* solid) { return solid->Owner().Tag() == kObstacleTag; });
}

void PlayerController::Crash() {
    // The game manager leaves Playing on this signal, which keeps OnUpdate from crashing the ship
    // again before its delayed destruction.
    PlayerDied().Emit();
    Owner().Move(-kForward * (speed * Time::Delta()));
    if (crashEffect) crashEffect->Clone(Position(), {});
    Owner().Destroy(kWreckSeconds);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (!isRun || !GameManager::IsPlaying()) return;
    const GameManager& game = *GameManager::Instance();
    const std::string& tag = other.Owner().Tag();
    if (tag == kSpeedUpTag) {
        other.Owner().Destroy();
        ++countItemSpeedUpTo;
    } else if (tag == kCoinTag) {
        other.Owner().Destroy();
        SoundManager::Play(&SoundManager::coin);
        if (CoinManager* coins = CoinManager::Instance()) coins->AddCoins(1);
    } else if (tag == kObstacleTag) {
        // Entering an obstacle's trigger earns points or speed; the run is ended by
        // TouchesObstacle instead.
        if (game.scoreMode == ScoreMode::Obstacle) AddScore(1);
        if (game.AccelMode == AccelerationMode::Obstacle) {
            speed = Clamp(speed + game.accelIndex, game.minMoveSpeed, game.maxMoveSpeed);
        }
    }
}

void RotatePlayer::OnUpdate() {
    if (!GameManager::IsPlaying()) return;
    const Vec2 touch = InputManager::Touch();
    Owner().SetRotation(
        Slerp(Owner().Rotation(), Euler(kPitchLean * touch.y, 0, kRollLean * touch.x), kLeanRate * Time::Delta()));
}

void CameraController::OnStart() {
    anchor = Position();
    PlayerController::PlayerDied().Connect(this, [this] { shakeLeft = shakeDuration; });
}

void CameraController::OnLateUpdate() {
    // Once the ship is gone the anchor keeps its last value, so the camera stays and shakes at the
    // place of the crash.
    if (const auto* ship = Find<PlayerController>()) anchor = ship->Position() * Vec3(kCameraSideShare, 1, 1) + offset;
    // A duration of 0.1 that runs down at 0.3 a second makes the shake last about a third of a
    // second.
    shakeLeft -= decreaseFactor * Time::RealDelta();
    Owner().SetPosition(shakeLeft > 0 ? anchor + Random().InSphere() * shakeAmount : anchor);
}

}  // namespace vandrel::Quillon
