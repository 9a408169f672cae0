#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/dragon/enemies/boss_warning.h"
#include "game/ui/weapon_enable.h"
#include "playtest/pilot.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {
namespace {

constexpr float kFightRange = 130;
/// Where she hovers to shoot: out of reach of bites, and close enough to hit.
constexpr float kShootingDistance = 42;
constexpr float kShootingHeight = 17;
constexpr float kBiteDistance = 7;
/// Out of reach of everything that a foe on the ground can do.
constexpr float kMendingHeight = 30;
constexpr float kAimedWithin = 24;
/// She is out of a danger zone this far beside it, or this high above it.
constexpr float kDodgeMargin = 2;
constexpr float kDodgeHeight = 12;

/// Whether the dragon's rarity lets her use more than the bite here.
bool HasFireballs() {
    const WeaponEnable* weapons = Find<WeaponEnable>();
    return weapons && weapons->weaponChangerButton->IsActive();
}

bool Sees(const Creature& dragon, Vec3 point) {
    return !Physics::Linecast(dragon.Center(), point, {.layers = MaskOf(Layers::kDefault)});
}

bool Faces(const Creature& dragon, Vec3 point) {
    return std::abs(DeltaAngle(dragon.Yaw(), YawOf(point - dragon.Position()))) < kAimedWithin;
}

/// Which way to climb out of the path of a shot that is coming at her: -1 or 1. Nothing when none is.
std::optional<float> WayOutOfShots(const Creature& dragon) {
    for (const Projectile* shot : FindAll<Projectile>()) {
        const RigidBody& body = *shot->Owner().Get<RigidBody>();
        const Vec3 offset = dragon.Center() - shot->Position();
        if (body.kinematic || Dot(offset, body.velocity) <= 0) continue;
        const Vec3 miss = ProjectOnPlane(offset, Normalize(body.velocity));
        if (Length(miss) < dragon.Radius() + shot->radius + 1) return miss.y < -1 ? -1 : 1;
    }
    return std::nullopt;
}

}  // namespace

Creature* Pilot::NearestFoe(float range) {
    const Creature& dragon = Dragon();
    std::vector<Creature*> foes;
    for (const DamageReceiver* receiver : DamageReceiver::OpenTo(&dragon)) {
        if (receiver->Victim().side == Side::Foe) foes.push_back(&receiver->Victim());
    }
    return NearestLiving(foes, dragon.Position(), range);
}

void Pilot::Fight(double limitSeconds) {
    const auto fight = [this] {
        if (Dragon().IsDead()) throw PlaytestFailure("She died in the fight");
        FrameAgainst(*NearestFoe(kFightRange));
    };
    Repeat(
        fight, [] { return !NearestFoe(kFightRange); }, limitSeconds, "win the fight");
}

bool Pilot::FrameOfDodging() {
    const Creature& dragon = Dragon();
    const auto threatens = [at = dragon.Position()](const BossWarning* zone) {
        return FlatDistance(zone->Nearest(at), at) < zone->Radius() + kDodgeMargin &&
               at.y - zone->Position().y < kDodgeHeight;
    };
    if (std::ranges::none_of(FindAll<BossWarning>(), threatens)) return false;
    // Every one of these blows lands on the ground.
    TakeOff();
    Frame({.vertical = 1, .forward = 1, .sprint = true});
    return true;
}

bool Pilot::NeedsToMend() {
    const Stat& health = Dragon().health;
    mending = health.regenRate > 0 && health.Fraction() < (mending ? 0.95f : 0.45f);
    return mending;
}

void Pilot::FrameAgainst(const Creature& foe) {
    if (FrameOfDodging()) return;
    const Creature& dragon = Dragon();
    const Vec3 target = foe.Center();
    const float distance = FlatDistance(target, dragon.Center());
    if (!HasFireballs()) {
        if (!foe.IsFlying() && NeedsToMend())
            return FrameTowards(target + kUp * kMendingHeight, {.arrive = true}, false);
        if (Distance(target, dragon.Center()) - foe.Radius() > kBiteDistance ||
            (foe.IsFlying() && !dragon.IsFlying())) {
            return FrameTowards(target + kUp, {.arrive = !foe.IsFlying(), .clearance = 0}, distance > 20);
        }
        return FrameAttacking(target, Attack::Bite);
    }

    if (!dragon.IsFlying() || !Sees(dragon, target) || distance > 2 * kShootingDistance) {
        return FrameTowards(target + kUp * kShootingHeight, {.arrive = true}, distance > 3 * kShootingDistance);
    }
    // Hovers and shoots; when the foe is right below, flies on to make room.
    const float height = dragon.Center().y - target.y;
    makingRoom = distance < std::abs(height) * (makingRoom ? 1.2f : 0.5f);
    Intent intent = makingRoom ? Intent{.forward = 1} : SteerToFace(dragon, target);
    if (distance > kShootingDistance && Faces(dragon, target)) intent.forward = 0.6f;
    if (!foe.IsFlying()) intent.vertical = Clamp((kShootingHeight - height) / 8, -0.25f, 1);
    intent.vertical = WayOutOfShots(dragon).value_or(intent.vertical);
    Frame(intent, Faces(dragon, target) ? std::optional(Attack::FireBall) : std::nullopt);
}

void Pilot::FrameAttacking(Vec3 point, Attack attack) {
    Frame(SteerToFace(Dragon(), point), Faces(Dragon(), point) ? std::optional(attack) : std::nullopt);
}

}  // namespace vandrel
