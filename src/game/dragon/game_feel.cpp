/*
 * Turns game events into vibration, camera shake and sounds. Sound cues and level-ups arrive
 * through signals connected at start-up, while wounds, enemy hits and dive boosts are found by
 * comparing a remembered value with the current one. Enemies are gathered into a watch list once a
 * second, their health is compared ten times a second, and a kill also earns experience. The
 * camera is displaced late in the frame and put back at the next update, so offsets don't add up.
 */
#include "game/dragon/game_feel.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "game/core/control_options.h"
#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/game_audio.h"
#include "game/dragon/camera_claims.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/combat_juice.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/dragon/flight_feel.h"
#include "game/dragon/gamepad_input.h"
#include "game/dragon/haptics.h"
#include "game/dragon/revive_guard.h"
#include "game/progress/dragon_levels.h"

namespace vandrel {
namespace {

constexpr float kRefreshSeconds = 1;
// Hits on an enemy that fall between two polls are felt as one larger hit.
constexpr float kPollSeconds = 0.1f;
/// The share of her health from which a wound sounds heavy.
constexpr float kHeavyWound = 0.15f;
/// A kill ends the fight when nobody else is alive within this many metres.
constexpr float kFightRadius = 60;

}  // namespace

void GameFeel::Boot() {
    OpenWorldSfx::Played().Connect(OnSound);
    DragonLevels::LeveledUp().Connect([](int) { Haptics::Pulse(60); });
}

void GameFeel::OnSound(OpenWorldSfx::Sound sound) {
    using enum OpenWorldSfx::Sound;
    switch (sound) {
        case Egg:
        case Item:
        case Key:
        case Ring: Haptics::Pulse(18); break;
        // Both cases play the victory stinger, then fall through to the 35 ms pulse shared with
        // the cases below.
        case RaceFinish:
        case CampCleared: GameAudio::Stinger(GameAudio::Cue::Victory); [[fallthrough]];
        case Secret:
        case ChestOpen:
        case DailyDone:
        case Hatch: Haptics::Pulse(35); break;
        case BossDefeated:
            GameAudio::Stinger(GameAudio::Cue::Victory);
            Haptics::Pulse(120);
            CameraShake::Shake(0.8f, 1);
            break;
        case BossRoar:
            Haptics::Pulse(90);
            CameraShake::Shake(0.7f, 0.9f);
            break;
        case Burn: Haptics::Pulse(10); break;
        case GameOver: GameAudio::Stinger(GameAudio::Cue::Defeat); break;
        default: break;
    }
}

void GameFeel::OnStart() {
    CameraShake::Reset();
    GameAudio::Ensure();
    Owner().GetOrAdd<FlightFeel>();
    Owner().GetOrAdd<ReviveGuard>();
    Owner().GetOrAdd<GamepadInput>();
}

void GameFeel::OnUpdate() {
    // Comes before the early return, so that the last offset is undone even when the game is
    // stopped or there is no player.
    TakeShakeBack();
    if (!TrackPlayer() || Time::Scale() == 0) return;
    FeelOwnWounds();
    FeelDiveBoosts();
    if (IsDue(refreshTimer, kRefreshSeconds)) RefreshEnemies();
    if (IsDue(pollTimer, kPollSeconds)) PollEnemies();
}

// Keeps the known player until it is gone or inactive, then looks for another. A newly found one
// brings its present health as the baseline, so a change of player isn't felt as a wound.
bool GameFeel::TrackPlayer() {
    if (player && player->IsActiveAndEnabled()) return true;
    player = PlayerOf(Owner());
    if (player) lastHealth = player->health.Value();
    return player;
}

void GameFeel::FeelOwnWounds() {
    const float before = std::exchange(lastHealth, player->health.Value());
    if (!IsHit(before, lastHealth)) return;
    // The divisor is at least 1, which rules out a division by zero. Losing 50 of 200 gives 0.25:
    // a pulse of 60 ms, a shake of 0.45 and the heavy sound, since 0.25 is above 0.15.
    const float fraction = Clamp01((before - lastHealth) / std::max(player->health.max, 1.0f));
    Haptics::Pulse(30 + FloorToInt(120 * fraction));
    CameraShake::Shake(0.15f + 1.2f * fraction, 0.25f);
    GameAudio::Hit(fraction >= kHeavyWound);
}

void GameFeel::FeelDiveBoosts() {
    const auto* flight = Owner().Get<DragonFlightStamina>();
    // The exchange stores the new count while returning the old one, so a change is felt once, and
    // several boosts within one frame give one pulse.
    if (!flight || std::exchange(diveBoosts, flight->DiveBoostsEarned()) == flight->DiveBoostsEarned()) return;
    Haptics::Pulse(25);
    CameraShake::Shake(0.18f, 0.35f);
}

void GameFeel::RefreshEnemies() {
    std::erase_if(enemies, [](const WatchedEnemy& enemy) { return !enemy.creature || !IsEnemy(*enemy.creature); });
    for (Creature* found : LivingEnemies()) {
        const auto isFound = [found](const WatchedEnemy& enemy) { return enemy.creature == found; };
        // A newcomer enters with its present health, so earlier damage isn't reported. Known
        // enemies keep their older value for the next poll to compare.
        if (std::ranges::none_of(enemies, isFound)) enemies.push_back({found, found->health.Value()});
    }
}

void GameFeel::PollEnemies() {
    for (WatchedEnemy& watched : enemies) {
        Creature* enemy = watched.creature;
        if (!enemy) continue;
        // Stored before the range is checked, so what an enemy loses far away isn't credited to
        // the player on coming closer.
        const float before = std::exchange(watched.health, enemy->health.Value());
        if (IsHit(before, watched.health) && Distance(enemy->Position(), player->Position()) <= enemyRange)
            ReportHit(*enemy, before);
    }
}

void GameFeel::ReportHit(Creature& enemy, float healthBefore) {
    // Damage beyond death isn't counted: an enemy struck from 20 down to -15 reports 20. A kill
    // also needs health above zero beforehand, or a body struck again would count twice.
    const float health = std::max(enemy.health.Value(), 0.0f);
    const bool killed = healthBefore > 0 && health == 0;
    CombatJuice::OnEnemyHit(&enemy, player, healthBefore - health, enemy.health.max, killed,
                            killed && !AnyEnemyLeftNearby());
    Haptics::Pulse(killed ? 45 : 12);
    if (!killed) return;
    CameraShake::Shake(0.3f, 0.3f);
    DragonLevels::AddXp(xpPerKill);
}

bool GameFeel::AnyEnemyLeftNearby() const {
    return std::ranges::any_of(LivingEnemies(), [this](const Creature* enemy) {
        return Distance(enemy->Position(), player->Position()) <= kFightRadius;
    });
}

void GameFeel::OnLateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || CameraShake::Amplitude() <= 0 || Time::Scale() == 0 || CameraClaims::photoMode) return;
    Object& eye = camera->Owner();
    steadyPosition = eye.Position();
    // The offset is turned into the camera's own axes and has no depth, so the view jolts sideways
    // and up or down, not forwards.
    eye.Move(eye.Rotation() * Vec3(CameraShake::Advance(Time::Delta()), 0));
    shakenPosition = eye.Position();
}

void GameFeel::TakeShakeBack() {
    // A camera that nobody places anew would otherwise wander off.
    const Camera* camera = IsNowhere(shakenPosition) ? nullptr : Camera::Main();
    // An exact match means that nothing has moved the camera since the shake. Otherwise its new
    // place must stand.
    if (camera && camera->Position() == shakenPosition) camera->Owner().SetPosition(steadyPosition);
    // Cleared each time, so that after a frame without shake there is nothing to take back.
    shakenPosition = kNowhere;
}

}  // namespace vandrel
