/*
 * Spits a fireball at the player whenever the timer comes round, after a glow at the mouth and a
 * movement of the head. Aim is asked anew for the glow, the movement and the shot, so if she slips
 * out of sight in between, the later steps are dropped.
 */
#include "game/dragon/enemies/spitter_attack.h"

#include "engine/scene/assets.h"
#include "game/core/countdown.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/dragon/creature_space.h"
#include "game/dragon/enemies/enemy_roles.h"
#include "game/progress/story_progress.h"

namespace vandrel {
namespace {

constexpr Color kVenom{0.6f, 1, 0.4f};
constexpr Color kVenomGlow{0.3f, 0.9f, 0.1f};
constexpr float kEarliestShot = 1.5f;
constexpr float kPlusDamageFactor = 1.5f;
constexpr float kMouthHeight = 2.5f;
constexpr float kMouthReach = 2;
constexpr float kAimHeight = 2;
/// What stands this close to the player does not hide her.
constexpr float kSightSlack = 3;

// Seconds before a shot at which venom gathers in the jaws, and at which the head draws back.
constexpr float kGlowLead = 0.7f;
constexpr float kGestureLead = 0.22f;

}  // namespace

void SpitterAttack::OnStart() {
    self = Owner().Get<Creature>();
    timer = Random().Between(kEarliestShot, interval);
}

void SpitterAttack::OnUpdate() {
    if (IsDead(self)) return SetEnabled(false);
    // True in the one frame in which the timer crosses `lead`: with 0.71 s left and a frame of
    // 0.02 s, it passes 0.7. This has to be read before IsDue moves the timer on.
    const auto passes = [this](float lead) { return timer > lead && timer - Time::Delta() <= lead; };
    if (passes(kGlowLead) && Aim()) WindUp();
    if (passes(kGestureLead) && Aim()) self->ActivateMode(Mode::Fire, Ability::kFireball);
    if (!IsDue(timer, interval)) return;
    if (const auto shot = Aim()) ShootFireball(EnemyRoles::Fireball(), *shot);
}

std::optional<FireballShot> SpitterAttack::Aim() const {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (IsDead(player)) return std::nullopt;
    // The height grows with the creature's scale, so at 0.95 the mouth is 2.375 m up; the reach
    // forward stays 2 m.
    const Vec3 mouth = Position() + kUp * (kMouthHeight * Owner().Scale().y) + Owner().Forward() * kMouthReach;
    const Vec3 target = player->Position() + kUp * kAimHeight;
    const float distance = Distance(mouth, target);
    if (distance < minRange || distance > maxRange) return std::nullopt;
    const auto obstacle = Physics::Linecast(mouth, target, kScenery);
    // With the target 40 m off, a rock at 38 m doesn't block the shot, but one at 30 m does.
    if (obstacle && obstacle->distance < distance - kSightSlack) return std::nullopt;
    return FireballShot{.shooter = self,
                        .from = mouth,
                        .target = target,
                        .speed = speed,
                        .damage = StoryProgress::Plus() ? damage * kPlusDamageFactor : damage,
                        .color = kVenom};
}

// The glow is a child of the mouth and so moves with it. If either is not found there is no glow,
// but the shot still comes.
void SpitterAttack::WindUp() {
    Object* mouth = Owner().FindBelow("Mouth");
    const Object* glow = Templates::Find("Gathering Fire");
    if (mouth && glow) ColorEffects(glow->Clone(mouth), kVenomGlow);
}

}  // namespace vandrel
