/*
 * Runs creatures over a made landscape and checks their movement, their fights, the AI that steers
 * them and the camera that follows them. Spawn builds and equips a template, then hands back a
 * clone of it, and Drive feeds one intent for a time while noting how near the feet came to the
 * land. Most positions are chosen against the shape of Ridge, so a change to that function shifts
 * what several tests prove. Time passes only where a test runs frames, so an order such as Fly or
 * Bite is followed by some before its effects are read.
 */
#include "engine/navigation/navigation.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/creature_kit.h"
#include "toolkit/creature/effect_manager.h"
#include "toolkit/creature/fire_breath.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {
namespace {

constexpr float kPlain = 10;

/// A plain with a 120 m ridge across it at z = 400, whose south side is a 30 degree slope for x below 300 and a cliff
/// beyond.
float Ridge(Vec2 point) {
    // The rise is height per metre along z, and 0.58 is about the tangent of 30 degrees. On the
    // slope the foot is 120 / 0.58, or about 207 m, from the crest, near z = 193. On the cliff
    // side it is only 20 m away, at z = 380. At x = 100, z = 300 the land is 10 + 120 - 58 = 72 m
    // high.
    const float rise = point.x < 300 ? 0.58f : 6;
    return kPlain + Clamp(120 - std::abs(point.y - 400) * rise, 0, 120);
}

class CreatureTest : public EngineTest {
protected:
    CreatureTest() { ground = AddGround({}, 640, Ridge, 129); }

    // `equip` changes the template before it is cloned, so the returned creature has the extra
    // parts from its start. It is a plain function pointer, so a lambda passed here cannot capture
    // anything. A friend also becomes the player and bites for 20, and the other sides bite for
    // 10; the expected health values below rest on these numbers.
    static Creature& Spawn(Vec3 position, Side side, void (*equip)(Creature&) = nullptr) {
        Object& original = Object::CreateTemplate("Creature");
        Creature& creature = AddCreature(original, side);
        creature.isPlayer = side == Side::Friend;
        AddBite(creature, side == Side::Friend ? 20 : 10);
        if (equip) equip(creature);
        return *original.Clone(position, {}).Get<Creature>();
    }

    /// Returns the least height of the feet over the land on the way.
    float Drive(Creature& creature, Intent intent, float seconds) {
        // A result below zero means that the feet were under the land on some frame, even if they
        // came out again. If no frame runs, the result stays infinite.
        float lowest = kInfinity;
        for (int frame = 0; frame < FramesIn(seconds); ++frame) {
            creature.input = intent;
            Frames();
            lowest = std::min(lowest, creature.Position().y - ground->HeightAt(creature.Position()));
        }
        return lowest;
    }

    Ref<Terrain> ground;
};

TEST_F(CreatureTest, WalksRunsTakesOffAndLands) {
    Creature& dragon = Spawn({100, 30, 20}, Side::Friend);
    Seconds(2);
    EXPECT_TRUE(dragon.IsGrounded());
    EXPECT_NEAR(dragon.Position().y, kPlain, 0.05f);

    Drive(dragon, {.forward = 1}, 2);
    EXPECT_NEAR(Length(dragon.Velocity()), 4, 0.1f);
    dragon.sprintAllowed = false;
    Drive(dragon, {.forward = 1, .sprint = true}, 1);
    EXPECT_FALSE(dragon.IsSprinting());

    dragon.Fly();
    Drive(dragon, {.forward = 1}, 4);
    EXPECT_NEAR(Length(dragon.Velocity()), 21, 0.2f);
    EXPECT_GT(dragon.Position().y, kPlain + 2);

    dragon.Land();
    Drive(dragon, {}, 3);
    EXPECT_TRUE(dragon.IsGrounded());
}

TEST_F(CreatureTest, NothingPassesThroughTheGroundAtThreeTimesSprintSpeed) {
    // At x = 100 the way north meets the slope, and at x = 500 the cliff. Each is tried flying
    // level and diving, and the result allows 1 cm for rounding.
    for (const float x : {100.0f, 500.0f}) {
        for (const float vertical : {0.0f, -1.0f}) {
            Creature& dragon = Spawn({x, 40, 20}, Side::Neutral);
            dragon.speeds.ScaleFlight(3);
            dragon.Fly();
            EXPECT_GE(Drive(dragon, {.vertical = vertical, .forward = 1, .sprint = true}, 5), -0.01f);
            dragon.Owner().DestroyNow();
        }
    }
}

TEST_F(CreatureTest, SkimsUpASlopeAndGetsAwayFromACliff) {
    Creature& skimmer = Spawn({100, 14, 150}, Side::Friend);
    skimmer.Fly();
    Drive(skimmer, {.forward = 1}, 14);
    EXPECT_TRUE(skimmer.IsFlying());
    // At z = 380 the slope has reached about 118 m, and she started at 14 m with no vertical
    // input, so she can only be this far on by having followed the land up.
    EXPECT_GT(skimmer.Position().z, 380);

    Creature& walker = Spawn({500, kPlain, 350}, Side::Friend);
    Drive(walker, {.forward = 1, .sprint = true}, 5);
    EXPECT_LT(walker.Position().y, kPlain + 5) << "a cliff cannot be walked up";
    Drive(walker, {.sideways = 1}, 1.2f);
    Drive(walker, {.forward = 1, .sprint = true}, 3);
    // The cliff's foot is at z = 380, so ending south of 360 shows that the walker turned and
    // left, and did not stay stuck against it.
    EXPECT_LT(walker.Position().z, 360);
}

TEST_F(CreatureTest, AHoveringTurnIsBriskAndStopsWhereTheStickIsLetGo) {
    for (const int rate : {60, 30}) {
        SetFrameRate(rate);
        Creature& dragon = Spawn({100, 40, 20}, Side::Friend);
        dragon.Fly();
        Drive(dragon, {}, 1);
        const float start = dragon.Yaw();
        Drive(dragon, {.sideways = 1}, 1);
        const float letGo = dragon.Yaw();
        EXPECT_GT(DeltaAngle(start, letGo), 90) << rate << " frames a second";
        Drive(dragon, {}, 1);
        // The difference is signed, so a swing back against the turn comes out negative and fails
        // just as too long a swing onward does.
        const float swing = DeltaAngle(letGo, dragon.Yaw());
        EXPECT_TRUE(swing >= 0 && swing < 4) << rate << " frames a second: she swung on " << swing << " degrees";
        dragon.Owner().DestroyNow();
    }
}

TEST_F(CreatureTest, APositionWrittenFromOutsideIsResolvedAgainstTheGround) {
    Creature& dragon = Spawn({100, 14, 20}, Side::Friend);
    dragon.Fly();
    Frames(2);
    // The first shove puts her at about y = -1, 11 m under the plain. The second carries her some
    // 380 m on to the ridge's crest, where the land is 130 m high, so she lands deep inside it.
    // The sideways 3 m must survive both, hence x = 103 at the end.
    for (const Vec3& shove : {Vec3(3, -15, 0), Vec3(0, 0, 380)}) {
        dragon.Owner().Move(shove);
        EXPECT_GE(Drive(dragon, {}, 0.1f), -0.01f);
    }
    EXPECT_NEAR(dragon.Position().x, 103, 0.5f);
}

TEST_F(CreatureTest, DeathComesThroughTheSetterAndAFlyerFalls) {
    // Held by Ref and not by reference, because the last line asks whether the creature still
    // exists after its body has been removed.
    const Ref<Creature> flyer = Spawn({100, 80, 20}, Side::Foe);
    flyer->Fly();
    // A raw write of zero does not bring death about, so the flyer stays up. It is then raised to
    // 1 so that SetValue is what takes it from living to dead.
    flyer->health.WriteRaw(0);
    Seconds(1);
    EXPECT_TRUE(flyer->IsFlying());

    flyer->health.WriteRaw(1);
    flyer->health.SetValue(-5);
    EXPECT_FALSE(flyer->Bite());
    Seconds(10);
    EXPECT_TRUE(flyer->IsInDeathState());
    EXPECT_NEAR(flyer->Position().y, kPlain, 0.1f);
    Seconds(3);
    EXPECT_FALSE(flyer);
}

TEST_F(CreatureTest, TheNearestLivingOneIsCloserThanTheRangeAndTheFirstOfEquals) {
    const Vec3 from{100, kPlain, 20};
    Creature& dead = Spawn(from + kForward, Side::Foe);
    dead.health.SetValue(0);
    Creature& ahead = Spawn(from + kForward * 10.0f, Side::Foe);
    Creature& behind = Spawn(from - kForward * 10.0f, Side::Foe);
    Creature& far = Spawn(from + kForward * 25.0f, Side::Foe);
    // The dead one is nearest at 1 m but does not count. `ahead` and `behind` tie at 10 m, so the
    // order of the list decides, as the next line shows by reversing it. `far` stands at exactly
    // 25 m, which a range of 25 leaves out.
    EXPECT_EQ(NearestLiving(std::vector{&dead, &far, &ahead, &behind}, from, 25), &ahead);
    EXPECT_EQ(NearestLiving(std::vector{&behind, &ahead}, from, 25), &behind);
    EXPECT_EQ(NearestLiving(std::vector<Creature*>{nullptr, &dead, &far}, from, 25), nullptr);
}

TEST_F(CreatureTest, ABiteHurtsEachFoeOnceAndSparesFriendsAndTheImmune) {
    Creature& dragon = Spawn({100, kPlain, 20}, Side::Friend);
    Creature& foe = Spawn({100, kPlain, 26}, Side::Foe);
    Creature& shielded = Spawn({102, kPlain, 26}, Side::Foe);
    Creature& hatchling = Spawn({98, kPlain, 26}, Side::Friend);
    foe.Owner().Get<DamageReceiver>()->multiplier = 1.5f;
    shielded.health.HoldImmunity("shield");
    // Immunity is held under names, and releasing one leaves the other in force, so `shielded` is
    // still immune when the bite lands.
    shielded.health.HoldImmunity("roll");
    shielded.health.ReleaseImmunity("roll");

    EXPECT_FALSE(dragon.ActivateMode(Mode::AirMelee));
    EXPECT_TRUE(dragon.Bite());
    EXPECT_FALSE(dragon.Bite());
    Seconds(1);
    EXPECT_EQ(dragon.ActiveMove(), nullptr);
    // The bite of 20 times the multiplier of 1.5 takes 30 from 100. The next line adds up three
    // creatures that should each still have 100.
    EXPECT_EQ(foe.health.Value(), 70);
    EXPECT_EQ(shielded.health.Value() + hatchling.health.Value() + dragon.health.Value(), 300);
}

// Her head turns to what is beside or below her jaws, and so does the bite; what is behind her or beyond the turn of
// her head is left alone.
TEST_F(CreatureTest, ABiteReachesAsFarAsTheHeadTurns) {
    struct Case {
        bool flying;
        Vec3 foe;  ///< Metres from her feet: right, up, ahead.
        bool hurt;
    };
    // The first foe and the one behind her are both about 6 m away, so direction and not distance
    // tells them apart. The airborne case starts 7 m up, which puts its foe on the ground.
    const Case cases[] = {{false, {5.5f, 0, 2.5f}, true},
                          {false, {-6, 0, 4}, true},
                          {true, {0, -7, 3}, true},
                          {false, {0, 0, -6}, false},
                          {false, {11, 0, 0}, false}};
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& test = cases[index];
        // The pairs stand 60 m apart, so that no dragon bites a foe from another case.
        const Vec3 place{100 + 60.0f * static_cast<float>(index), kPlain + (test.flying ? 7.0f : 0), 100};
        Creature& dragon = Spawn(place, Side::Friend);
        Creature& foe = Spawn(place + test.foe, Side::Foe);
        if (test.flying) dragon.Fly();
        Frames();
        EXPECT_TRUE(dragon.Bite());
        Seconds(1);
        EXPECT_EQ(foe.health.Value() < 100, test.hurt)
            << "a foe at " << test.foe.x << ", " << test.foe.y << ", " << test.foe.z;
    }
}

TEST_F(CreatureTest, AShotCanBeScaledBeforeItHurtsAndSweepsItsPath) {
    Creature& dragon = Spawn({100, kPlain, 20}, Side::Friend, [](Creature& creature) {
        Object& shot = Object::CreateTemplate("Shot");
        // The listener below doubles this value on the shot itself before it lands, so the near
        // foe loses 50. At a speed of 900 the shot covers 15 m in a sixtieth of a second, and a
        // test of its position once a frame could step over the foe. The second foe stays at 100
        // because the shot ends at the first.
        shot.Add<Projectile>().value = 25;
        creature.Owner().Add<EffectManager>().effects = {{.name = "FireBall", .objectTemplate = shot, .speed = 900}};
    });
    Creature& near = Spawn({110, kPlain, 60}, Side::Foe);
    Creature& behindIt = Spawn({112, kPlain, 68}, Side::Foe);
    dragon.Owner().Get<EffectManager>()->Find("FireBall")->played.Connect([](Object& shot) {
        shot.Get<Projectile>()->value *= 2;
    });

    EXPECT_TRUE(dragon.ActivateMode(Mode::Fire, Ability::kFireball));
    Seconds(1);
    EXPECT_EQ(near.health.Value(), 50);
    EXPECT_EQ(behindIt.health.Value(), 100);
}

TEST_F(CreatureTest, BreathTicksWithinItsRangeForAsLongAsItIsHeld) {
    Creature& dragon = Spawn({100, kPlain, 20}, Side::Friend, [](Creature& creature) {
        creature.rotator->CreateChild("Breath").Add<FireBreath>().value = 6;
    });
    Creature& near = Spawn({100, kPlain, 40}, Side::Foe);
    Creature& far = Spawn({100, kPlain, 55}, Side::Foe);
    // About twenty ticks of 6 would kill a foe with 100 health before the breath ends, so this one
    // gets enough to outlast it.
    near.health.Reset(1000);
    dragon.ActivateMode(Mode::Fire, Ability::kBreath);
    for (int frame = 0; frame < FramesIn(4); ++frame) {
        dragon.SustainMode();
        Frames();
    }
    // The margin of 6 admits 19 or 20 ticks over the 4 seconds, which leave 886 or 880.
    EXPECT_NEAR(near.health.Value(), 1000 - 6 * 19.5f, 6);
    EXPECT_EQ(far.health.Value(), 100);
    Seconds(1);
    EXPECT_EQ(dragon.ActiveMove(), nullptr);
}

TEST_F(CreatureTest, ARaiderNoticesChasesRoundAWallAndBites) {
    Object& wall = Object::Create("Wall");
    wall.SetPosition({100, kPlain, 60});
    wall.Add<BoxCollider>().size = {40, 20, 2};
    wall.Add<NavArea>().size = {200, 100, 200};
    Creature& dragon = Spawn({100, kPlain, 20}, Side::Friend);
    Creature& raider = Spawn({100, kPlain, 75}, Side::Foe, [](Creature& creature) { AddBrain(creature); });
    const AiBrain& brain = *raider.Owner().Get<AiBrain>();
    Seconds(2);
    EXPECT_TRUE(brain.IsPatrolling());

    dragon.Teleport({100, kPlain, 30});
    Until([&] { return dragon.health.Value() < 100; }, 12, "the first bite");
    Seconds(4.5);
    // The wait above ended at the first bite of 10, so 70 means exactly two more in the 4.5
    // seconds since.
    EXPECT_EQ(dragon.health.Value(), 70);
}

TEST_F(CreatureTest, AFlyerFollowsLinkedWaypointsOverACliff) {
    std::vector<Waypoint*> route;
    // The leg from the first stop to the second runs at 30 m, but the ridge between them is 130 m
    // high, so the flyer must climb well above the straight line.
    for (const Vec3& point : {Vec3(500, 30, 250), Vec3(500, 30, 560), Vec3(420, 60, 560)}) {
        Object& stop = Object::Create("Stop");
        stop.SetPosition(point);
        route.push_back(&stop.Add<Waypoint>(Waypoint::Kind::Air));
    }
    Waypoint::LinkInLoop(route);
    Creature& flyer = Spawn({500, kPlain, 200}, Side::Neutral, [](Creature& creature) { AddAiControl(creature); });
    AiControl& control = *flyer.Owner().Get<AiControl>();
    control.SetTarget(&route[0]->Owner());
    // The target moves on when a stop is reached. Going from 2 to 0 shows that the loop is closed,
    // and the second 1 that it can be flown again.
    for (const int next : {1, 2, 0, 1}) {
        Until([&] { return control.Target() == &route[next]->Owner(); }, 45, "the next waypoint");
    }
}

TEST_F(CreatureTest, TheCameraSettlesBehindTheFlightAndStaysOutOfTheGround) {
    Creature& dragon = Spawn({100, 131, 400}, Side::Friend);
    auto& camera = Object::Create("Rig").Add<OrbitCamera>();
    Frames(2);
    camera.horizontal.value += 150;
    Seconds(3);
    EXPECT_NEAR(camera.horizontal.value, 150, 0.1f) << "a dragon at rest may be looked at from any side";

    for (int frame = 0; frame < FramesIn(5); ++frame) {
        // Driven one frame at a time, so that the camera's height over the land is checked all the
        // way down from the crest.
        Drive(dragon, {.forward = 1, .sprint = true}, kFrameSeconds);
        ASSERT_GT(camera.Position().y, ground->HeightAt(camera.Position()) + 1);
    }
    EXPECT_NEAR(DeltaAngle(camera.horizontal.value, dragon.Yaw()), 0, 2);
}

}  // namespace
}  // namespace vandrel
