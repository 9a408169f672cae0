/*
 * Runs the dragon's extra combat abilities from button presses and from the creature's own mode
 * events. Begin waits, finds the player and wires up the camera, fireballs, HUD and moves; until
 * then OnUpdate does nothing. Each frame OnUpdate reads the buttons first and then advances the
 * lock, the combo and the roll, while OnLateUpdate places the marker. SetTarget keeps the lock and
 * the creature's aim in step, and fireballs pick up the target as they are fired. The combo
 * multiplier is static, so that damage code can read it without an instance.
 */
#include "game/dragon/dragon_combat.h"

#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "game/core/control_options.h"
#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/dragon_moves.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/dragon/haptics.h"
#include "game/dragon/homing_projectile.h"
#include "game/dragon/ice_breath.h"
#include "game/progress/ability_tree.h"
#include "game/ui/open_world_sfx.h"
#include "toolkit/creature/creature_input.h"
#include "toolkit/creature/effect_manager.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

/// After the upgrades and the stamina.
constexpr int kStartFrames = 3;
/// A lock holds to this multiple of the range at which it can be taken.
constexpr float kLockSlack = 1.3f;
/// A target this many degrees aside counts as twice as far.
constexpr float kDoublingAngle = 45;
constexpr float kNoDirection = 0.1f;
/// Degrees that the target may lie above or below the middle of the picture.
constexpr float kFreePitch = 10;
constexpr float kTipPerDegree = 0.06f;
constexpr float kLevelOrbit = 0.5f;
constexpr float kLevelRate = 0.6f;
/// Without a clear push to the left, she rolls right.
constexpr float kLeftPush = -0.1f;
/// The peak of a roll's sine-shaped speed, over its mean.
constexpr float kRollPeak = 1.5f;
constexpr const char* kRollImmunity = "roll";
constexpr float kStunTempo = 0.05f;

}  // namespace

Routine DragonCombat::Begin() {
    // The static value outlives a scene, so a combo from an earlier one must be cleared here.
    comboMultiplier = 1;
    co_await WaitFrames(kStartFrames);
    player = PlayerOf(Owner());
    if (!player) co_return;
    current = this;
    freeLook = Find<OrbitCamera>();
    player->modeStarted.Connect(this, &DragonCombat::OnModeStart);
    HookFireballs();
    hud.Build();
    // Needs hud.Build first, since that is what fills in hud.tail.
    Owner().GetOrAdd<DragonMoves>().Init(*player, hud.tail, *this);
}

void DragonCombat::OnDestroy() {
    comboMultiplier = 1;
    // Covers destruction in the middle of a roll, when AdvanceRoll can no longer let the immunity
    // go.
    if (player) player->health.ReleaseImmunity(kRollImmunity);
}

DragonMoves* DragonCombat::Moves() const { return Owner().Get<DragonMoves>(); }

void DragonCombat::OnUpdate() {
    // While time is stopped the buttons are not read either, so a press then starts nothing.
    if (!player || Time::Scale() == 0) return;
    const float seconds = Time::Delta();
    if (CombatHud::WasPressed(hud.lock)) ToggleLock();
    if (CombatHud::WasPressed(hud.roll)) Roll();
    if (CombatHud::WasPressed(hud.roar)) Roar();
    if (roarTimer > 0) {
        RunsOut(roarTimer, seconds);
        CombatHud::ShowCooldown(hud.roar, roarTimer, "ROAR");
    }
    UpdateLock(seconds);
    UpdateCombo(seconds);
    RunsOut(rollCooldownTimer, seconds);
    if (rollTimer > 0) AdvanceRoll(seconds);
}

void DragonCombat::OnLateUpdate() { hud.Mark(target ? TargetPoint(*target) : kNowhere); }

Vec3 DragonCombat::LookDirection(const Creature& dragon) {
    const Camera* camera = Camera::Main();
    return (camera ? camera->Owner() : dragon.Owner()).Forward();
}

// A press with a lock only releases it; it takes another to lock on again.
void DragonCombat::ToggleLock() { SetTarget(target ? nullptr : FindTarget()); }

void DragonCombat::SetTarget(Creature* newTarget) {
    target = newTarget;
    if (player) player->aimTarget = newTarget;
}

Creature* DragonCombat::FindTarget() const {
    if (!player) return nullptr;
    const Vec3 look = LookDirection(*player);
    Creature* best = nullptr;
    float bestScore = kInfinity;
    for (Creature* enemy : LivingEnemies()) {
        const Vec3 offset = enemy->Position() - player->Position();
        const float angle = Angle(look, offset);
        if (Dead(enemy) || Length(offset) > lockRange || angle > lockConeAngle) continue;
        // Lowest score wins: an enemy 60 m away and 45 degrees aside scores 120, and so loses to
        // one 100 m straight ahead.
        const float score = Length(offset) * (1 + angle / kDoublingAngle);
        if (score < bestScore) {
            best = enemy;
            bestScore = score;
        }
    }
    return best;
}

void DragonCombat::UpdateLock(float seconds) {
    if (!target) return;
    // Taken within 160 m, a lock holds to 208 m, so it does not flicker at the edge. When it
    // breaks, it passes to the next best enemy, or ends if there is none.
    if (Dead(target) || Distance(target->Position(), player->Position()) > lockRange * kLockSlack)
        SetTarget(FindTarget());
    if (target && freeLook) AssistCamera(seconds);
}

void DragonCombat::AssistCamera(float seconds) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 look = camera->Owner().Forward();
    const Vec3 toTarget = TargetPoint(*target) - camera->Position();
    // Looking or aiming almost straight up or down leaves too little horizontal length for a
    // meaningful yaw.
    if (Length(Flat(look)) <= kNoDirection || Length(Flat(toTarget)) <= kNoDirection) return;
    // The turn slows as it closes in: 30 degrees off gives 48 degrees per second, 10 degrees gives
    // 16.
    freeLook->horizontal.value += DeltaAngle(YawOf(look), YawOf(toTarget)) * cameraAssist * seconds;

    // It tips only as far as it must to keep a target far below or above in the picture, and otherwise levels out.
    const float below = PitchOf(toTarget) - PitchOf(look);
    // The part beyond the free 10 degrees: 25 below gives 15, and anything from -10 to 10 gives 0.
    const float excess = below - Clamp(below, -kFreePitch, kFreePitch);
    float& orbit = freeLook->vertical.value;
    // An excess of 15 pushes the orbit by 0.9 per second, against a pull back towards 0.5 that
    // grows with the distance from it.
    orbit = Clamp01(orbit + (excess * kTipPerDegree + (kLevelOrbit - orbit) * kLevelRate) * seconds);
}

void DragonCombat::HookFireballs() {
    auto* manager = player->Owner().Get<EffectManager>();
    if (!manager) return;
    for (Effect& effect : manager->effects) {
        if (effect.name != "FireBall" && effect.name != "PlasmaBall") continue;
        effect.played.Connect(this, [this](Object& ball) {
            // Read when the ball is fired: without a lock it is left as it is, and a later change
            // of lock does not redirect it.
            if (!target) return;
            auto& homing = ball.GetOrAdd<HomingProjectile>();
            homing.target = target;
            homing.turnRate = homingTurnRate * AbilityTree::Bonus(AbilityTree::Node::Homing);
        });
    }
}

bool DragonCombat::Roll() {
    if (rollTimer > 0 || rollCooldownTimer > 0 || Dead(player)) return false;
    rollSign = VirtualInput::Axis(Controls::kTurn) < kLeftPush ? -1 : 1;
    if (!player->IsFlying()) {
        // The ground dodge shares the roll's cooldown, but takes no stamina here and does not
        // count in `rolls`.
        rollCooldownTimer = rollCooldown;
        return player->ActivateMode(Mode::Dodge, rollSign < 0 ? Ability::kDodgeLeft : Ability::kDodgeRight);
    }
    // Refused before anything is spent or any timer set, so she can try again at once.
    if (player->stamina.Value() < rollStaminaCost) {
        ShowCombo(Loc::T("Too tired to roll!"), 1.2f);
        return false;
    }
    player->stamina.Add(-rollStaminaCost);
    player->health.HoldImmunity(kRollImmunity);
    rollTimer = rollTime;
    // Runs alongside the roll, so with 0.9 against 0.55 seconds the next one is possible 0.35
    // seconds after this one ends.
    rollCooldownTimer = rollCooldown;
    ++rolls;
    return true;
}

void DragonCombat::AdvanceRoll(float seconds) {
    // The cut lets the last step land on a progress of exactly 1, even in a long frame.
    const float step = std::min(seconds, rollTimer);
    rollTimer -= step;
    const float progress = 1 - rollTimer / rollTime;
    // The speed rises from 0 to about 38 m/s halfway through and falls to 0 again, so she neither
    // jerks away nor stops dead.
    const float speed = rollDistance / rollTime * kRollPeak * std::sin(kPi * progress);
    player->Owner().Move(player->Owner().Right() * (rollSign * speed * step));
    // The last step writes 0 instead of a full turn, which leaves the model in its plain pose.
    SpinModel(rollTimer > 0 ? -360 * rollSign * SmoothStep(progress) : 0);
    if (rollTimer <= 0) player->health.ReleaseImmunity(kRollImmunity);
}

void DragonCombat::SpinModel(float degrees) {
    Object* rotator = player->rotator;
    if (!rotator) return;
    // The creature poses it anew on most frames, but not while it is switched off.
    if (rotator->LocalRotation() != lastWritten) lastBase = rotator->LocalRotation();
    // Always turned from the base, never from the last result; otherwise the angles of successive
    // frames would add up whenever nothing has posed the model in between.
    rotator->SetLocalRotation(lastBase * AngleAxis(degrees, kForward));
    // Read back from the object, so that the next comparison is with the value it really holds.
    lastWritten = rotator->LocalRotation();
}

bool DragonCombat::Roar() {
    if (roarTimer > 0 || Dead(player)) return false;
    roarTimer = roarCooldown;
    ++roars;
    // In flight only the animation is left out; the sound, the shake and the stun still happen.
    if (!player->IsFlying()) player->ActivateMode(Mode::Action, Ability::kRoar);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    CameraShake::Shake(0.6f, 0.7f);
    Haptics::Pulse(80);

    lastStunned = StunEnemies();
    // With nobody stunned there is no message, though the cooldown runs all the same.
    if (lastStunned == 1) ShowCombo(Loc::T("ROAR! 1 enemy stunned"), 2);
    if (lastStunned > 1) ShowCombo(Loc::T(Format("ROAR! {0} enemies stunned", lastStunned)), 2);
    return true;
}

int DragonCombat::StunEnemies() const {
    // A stun is a slow to 0.05 of normal tempo, carried out by IceBreath; without its instance
    // nobody is stunned.
    IceBreath* status = IceBreath::Instance();
    if (!status) return 0;
    int stunned = 0;
    for (Creature* enemy : LivingEnemies()) {
        if (Dead(enemy) || Distance(enemy->Position(), player->Position()) > roarRange) continue;
        status->Slow(*enemy, kStunTempo, roarStunSeconds);
        ++stunned;
    }
    return stunned;
}

void DragonCombat::OnModeStart(Mode mode, int /*ability*/) {
    if (mode != Mode::GroundMelee && mode != Mode::AirMelee) return;
    // Attacks inside the window count 1, 2, 3, 4 and then stay at 4, giving x1, x1.25, x1.5 and
    // x1.75. Each one restarts the window.
    combo = comboTimer > 0 ? std::min(maxCombo, combo + 1) : 1;
    comboTimer = comboWindow;
    SetComboMultiplier(1 + comboStep * static_cast<float>(combo - 1));
    if (combo >= 2) ShowCombo(Loc::T(Format("COMBO x{0}!  damage x{1:0.00}", combo, comboMultiplier)), comboWindow);
}

void DragonCombat::UpdateCombo(float seconds) {
    if (RunsOut(comboTimer, seconds)) {
        combo = 0;
        SetComboMultiplier(1);
    }
    hud.UpdateMessage(seconds);
}

void DragonCombat::SetComboMultiplier(float multiplier) {
    // Melee damage is refreshed only on a real change, so attacks beyond the fourth skip it.
    if (Approximately(multiplier, comboMultiplier)) return;
    comboMultiplier = multiplier;
    if (auto* applier = DragonUpgradeApplier::Current()) applier->RefreshMelee();
}

}  // namespace vandrel
