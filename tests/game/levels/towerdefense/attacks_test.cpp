/*
 * Fires the tower attacks at simple targets to check that aim, homing, delays and ignored
 * colliders work out in the running physics. AddTarget makes something that drifts and can be
 * hurt, and ShotTemplate makes a projectile to be cloned, either by a launcher or by the test
 * itself. Time is then stepped until the shot must have landed, and the target's death shows the
 * hit. The ballistics functions are also called directly for shots that cannot reach.
 */
#include "game/levels/poolable.h"
#include "game/levels/towerdefense/attacks/launchers.h"
#include "game/levels/towerdefense/attacks/projectiles.h"
#include "game/levels/towerdefense/health/damager.h"
#include "support/fixtures.h"

namespace vandrel::TowerDefense {
namespace {

class TowerAttacksTest : public EngineTest {
protected:
    /// A ball that drifts at a steady velocity and is hurt by what hits it.
    Targetable& AddTarget(Vec3 position, Vec3 velocity = {}) {
        Object& object = Object::Create("Target");
        object.SetPosition(position);
        object.Add<SphereCollider>().radius = 0.4f;
        auto& body = object.Add<RigidBody>();
        body.useGravity = false;
        // With no gravity and nothing to collide with, the target keeps the velocity it was given.
        // The lead calculations depend on that.
        body.collidesWith = 0;
        body.velocity = velocity;
        object.Add<DamageCollider>();
        return object.Add<Targetable>();
    }

    template <class Projectile>
    Projectile& ShotTemplate(bool falls) {
        Object& shot = Object::CreateTemplate("Shot");
        shot.Add<SphereCollider>().radius = 0.1f;
        // Gravity has to suit the projectile: the arcs of the shells need it, while a straight
        // shot would sink below its aim.
        shot.Add<RigidBody>().useGravity = falls;
        shot.Add<Damager>().damage = 1;
        return shot.Add<Projectile>();
    }

    Object& muzzle = Object::Create("Muzzle");
};

TEST_F(TowerAttacksTest, LedShellsHitMovingTargets) {
    using enum BallisticArcHeight;
    using enum BallisticFireMode;
    const struct {
        BallisticFireMode mode;
        BallisticArcHeight arc;
        Vec3 position, velocity;
    } cases[] = {{UseLaunchSpeed, UseHigh, {0, 0, 20}, {}},
                 {UseLaunchSpeed, UseLow, {12, 3, -9}, {0, 0, 3}},
                 {UseLaunchSpeed, PreferHigh, {-15, -4, 0}, {1, 0, 1}},
                 {UseLaunchSpeed, PreferLow, {5, -2, 18}, {-4, 0, 0}},
                 {UseLaunchAngle, UseHigh, {14, -3, 6}, {-3, 0, 2}},
                 {UseLaunchAngle, UseHigh, {0, 2, -12}, {2, 0, 0}}};
    auto& launcher = muzzle.Add<BallisticLauncher>();
    for (const auto& [mode, arc, position, velocity] : cases) {
        Targetable& target = AddTarget(position, velocity);
        auto& shell = ShotTemplate<BallisticProjectile>(true);
        shell.startSpeed = 18;
        shell.fireMode = mode;
        shell.arcPreference = arc;
        // The target is already drifting when the launcher fires, so the aim must come from where
        // it is now and not from the position in the table.
        Frames(5);
        launcher.Launch(target, shell.Owner(), {muzzle});
        Seconds(5);
        EXPECT_TRUE(target.IsDead()) << position.x << ", " << position.z;
        // Removing the target at once keeps it out of the way of the next case's shell.
        target.Owner().DestroyNow();
    }
}

TEST_F(TowerAttacksTest, ALedStraightShotHitsWithoutSteering) {
    const struct {
        Vec3 position, velocity;
        float speed, acceleration;
    } cases[] = {{{0, 0, 20}, {5, 0, 0}, 20, 0},
                 {{0, 0, 20}, {5, 0, 0}, 20, 15},
                 {{-12, 0, 9}, {0, 0, -4}, 15, 0},
                 {{8, 3, -15}, {-3, 0, 2}, 10, 25},
                 {{0, -2, 30}, {0, 0, 6}, 30, 0}};
    for (const auto& [position, velocity, speed, acceleration] : cases) {
        Targetable& target = AddTarget(position, velocity);
        auto& shot = *ShotTemplate<LinearProjectile>(false).Owner().Clone().Get<LinearProjectile>();
        shot.startSpeed = speed;
        shot.acceleration = acceleration;
        // In the first case shot and target meet after about 1.03 seconds, so the aim is near
        // (5.2, 0, 20). The two radii add up to 0.5, so a shot at the starting position would miss
        // by far.
        shot.FireAtPoint({},
                         Ballistics::CalculateLinearLeadingTargetPoint({}, position, velocity, speed, acceleration, 3));
        Seconds(3);
        EXPECT_TRUE(target.IsDead()) << position.x << ", " << position.z;
        target.Owner().DestroyNow();
        shot.Owner().DestroyNow();
    }
}

TEST(Ballistics, WhatIsOutOfReachHasNoShotAndNoLead) {
    using namespace Ballistics;
    const Vec3 far{10, 0, 0};
    const Vec3 high{1, 9, 0};
    // At speed 10 and gravity 10 the range is 10 * 10 / 10 = 10, exactly the distance, and 45
    // degrees is the only angle that gets there.
    EXPECT_NEAR(*CalculateBallisticFireAngle({}, far, 10, BallisticArcHeight::UseLow, 10), 45, 0.01f);
    EXPECT_FALSE(CalculateBallisticFireAngle({}, far, 5, BallisticArcHeight::PreferHigh));
    // Out of reach, the angle is an empty optional, the fire vector is zero and the lead point is
    // the target's own position. Callers must tell these from a real shot. At 30 degrees the aim
    // rises less than 0.6 over a distance of 1, far below a height of 9.
    EXPECT_EQ(CalculateBallisticFireVectorFromVelocity({}, far, 5, BallisticArcHeight::UseHigh), Vec3{});
    EXPECT_EQ(CalculateBallisticFireVectorFromAngle({}, high, 30), Vec3{});
    EXPECT_EQ(CalculateBallisticLeadingTargetPointWithSpeed({}, far, kForward, 5, BallisticArcHeight::UseHigh, 4), far);
    EXPECT_EQ(CalculateBallisticLeadingTargetPointWithAngle({}, high, kForward, 30, 4), high);
}

TEST_F(TowerAttacksTest, AReusedMissileHasForgottenItsOldTarget) {
    Targetable& old = AddTarget({0, 0, -50});
    Targetable& target = AddTarget({0, 0, 15}, {4, 0, 0});
    auto& missile = *ShotTemplate<WobblingHomingProjectile>(false).Owner().Clone().Get<WobblingHomingProjectile>();
    missile.SetHomingTarget(&old);
    missile.FireInDirection({}, kUp);
    // Switching the object off and on stands for a trip through a pool, so one missile is fired
    // twice.
    missile.Owner().SetActive(false);
    missile.Owner().SetActive(true);
    missile.SetHomingTarget(&target);
    missile.FireInDirection({}, kUp);
    // The old target dies while the missile is on its way to the new one. A missile still tied to
    // the old target could lose its course here, and as it was fired straight up it needs homing
    // to hit.
    old.Kill();
    Seconds(10);
    EXPECT_TRUE(target.IsDead());
}

TEST_F(TowerAttacksTest, AHitscanLandsAfterItsDelayUnlessItsEnemyLeft) {
    Object& bolt = Object::CreateTemplate("Bolt");
    bolt.Add<Damager>().damage = 1;
    bolt.Add<HitscanAttack>().delay = 0.3f;
    Targetable& staying = AddTarget({0, 0, 5});
    Targetable& reborn = AddTarget({0, 0, 9});
    muzzle.Add<HitscanLauncher>().Launch({staying, reborn}, bolt, {muzzle});
    reborn.Remove();
    // The same object is back in play with its health restored before the bolt lands. The delayed
    // hit was meant for its former life and must not hurt it.
    reborn.configuration.Init();
    // The delay is 0.3 seconds, so the checks fall just before it, at 0.25, and just after it, at
    // 0.35.
    Seconds(0.25);
    EXPECT_FALSE(staying.IsDead());
    Seconds(0.1);
    EXPECT_TRUE(staying.IsDead());
    EXPECT_FALSE(reborn.IsDead());
    EXPECT_FALSE(FindObject("Bolt"));
}

TEST_F(TowerAttacksTest, AShellPassesWhatItIgnoresOnlyAtFirst) {
    const Targetable& near = AddTarget({0, 0, 1});
    const Targetable& far = AddTarget({0, 0, 8});
    auto& shell = *ShotTemplate<BallisticProjectile>(false).Owner().Clone().Get<BallisticProjectile>();
    shell.FireInDirection({}, kForward);
    // Both colliders are ignored, yet only the near one, 1 away, is passed. By the time the shell
    // reaches 8 the ignoring has run out.
    shell.IgnoreCollision({near.Owner().Get<Collider>(), far.Owner().Get<Collider>()});
    Seconds(1);
    EXPECT_FALSE(near.IsDead());
    EXPECT_TRUE(far.IsDead());
}

}  // namespace

}  // namespace vandrel::TowerDefense
