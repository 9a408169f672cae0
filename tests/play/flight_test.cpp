/*
 * Plays the open world with held keys, a finger on the stick and a scripted pilot, then checks
 * where the dragon goes, how she heads and what the camera shows. Begin starts the scene again, so
 * tests that loop over standing and flying call it at the top of the loop and let go of their keys
 * at the bottom. Headings are in degrees, growing to the right, and are mostly compared through
 * DeltaAngle so that passing 360 does no harm. Turn tests multiply by a side of 1 or -1, which
 * lets one inequality serve both hands.
 */
#include "content/scenes/open_world/open_world_places.h"
#include "engine/input/input_feed.h"
#include "engine/runtime.h"
#include "engine/scene/assets.h"
#include "game/core/control_options.h"
#include "game/core/open_world_placement.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/creature_input.h"

namespace vandrel {
namespace {

class FlightPlay : public PlayTest {
protected:
    void Begin() {
        Start("OpenWorld");
        Seconds(0.5);
    }

    /// Starts afresh, on foot or flying 300 m up, and lets her settle.
    Creature& Begin(bool flying) {
        Begin();
        Creature& dragon = Pilot::Dragon();
        if (flying) {
            // Her x and z are kept, so both kinds of start lie over the same spot and differ in
            // height alone.
            dragon.Teleport(WithY(dragon.Position(), 300));
            dragon.Fly();
            Seconds(1);
        }
        return dragon;
    }

    // Places are stored as x and z, so their height has to be looked up on the terrain before the
    // pilot can be sent there.
    static Vec3 Ground(Vec2 place) {
        return OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), FromXZ(place));
    }

    /// Degrees from the middle of the picture round to `point`, positive to the right.
    float OffMiddle(Vec3 point) const {
        // The bearing is taken from the camera's position, not hers, since the two stand apart and
        // see a near mark in different directions. With the camera facing 350 and the point at 10,
        // the result is 20, not -340.
        const Object& camera = Find<OrbitCamera>()->Owner();
        return DeltaAngle(YawOf(camera.Forward()), YawOf(point - camera.Position()));
    }

    Pilot pilot{*this};
};

TEST_F(FlightPlay, MovingOffAfterLookingAroundGoesWhereTheCameraLooks) {
    for (const bool flying : {false, true}) {
        Begin(flying);
        const float before = Pilot::Dragon().Yaw();
        Hold(Key::Left);
        Seconds(0.8);
        Hold(Key::Left, false);
        Seconds(0.3);
        // Read 0.3 s after the key is let go, once the swing has had time to die away, because
        // both checks below use it as their target.
        const float aimed = Find<OrbitCamera>()->horizontal.value;
        // Without a swing of more than 45 degrees, a dragon that merely walked straight on could
        // pass the rest of the test.
        ASSERT_GT(std::abs(DeltaAngle(before, aimed)), 45) << flying;
        Hold(Key::W);
        Seconds(2.5);
        EXPECT_LT(std::abs(DeltaAngle(Pilot::Dragon().Yaw(), aimed)), 8) << flying;
        // She has to come round to the camera and not the camera to her, so both are held against
        // the yaw from before she moved.
        EXPECT_LT(std::abs(DeltaAngle(Find<OrbitCamera>()->horizontal.value, aimed)), 8) << flying;
        Hold(Key::W, false);
    }
}

TEST_F(FlightPlay, TheCameraSwingsRoundATurnEvenlyWhenFramesComeUnevenly) {
    Begin();
    Pilot::Dragon().Teleport(WithY(Pilot::Dragon().Position(), 300));
    Pilot::Dragon().Fly();
    // A thumb that keeps the stick well to the right of her, all the way round.
    const Vec2 stick = Locate("Joystick");
    FingerDown(7, stick);
    const auto step = [&](int frame) {
        // One long frame is followed by two short ones: 35, 12 and 12 ms. A camera that turned by
        // an equal angle each frame would show rates almost three times apart.
        const float seconds = frame % 3 ? 0.012f : 0.035f;
        const CreatureInput& input = *Pilot::Dragon().Owner().Get<CreatureInput>();
        // Aims 60 degrees right of her present heading, expressed against the stick's own
        // reference. At yaw 30 and reference 20 the thumb goes to 70 degrees, where 0 points along
        // the stick's y axis, hence the sine on x. As her yaw grows, the thumb moves on ahead of
        // her.
        const float way = Radians(Pilot::Dragon().Yaw() + 60 - input.StickReference());
        InputFeed::FingerMove(7, stick + Vec2(std::sin(way), std::cos(way)) * 60.0f);
        Runtime::Step(seconds);
        return seconds;
    };
    // About 4.7 s of run-in brings the turn to a steady rate before it is measured. 240 divides by
    // 3, so the pattern of long and short frames runs on unbroken into the measured ones.
    for (int frame = 0; frame < 240; ++frame) step(frame);
    const OrbitCamera& rig = *Find<OrbitCamera>();
    std::vector<float> rates;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = rig.horizontal.value;
        const float seconds = step(frame);
        // Divided by the length of its own frame, so long and short frames can be compared. The
        // difference is a plain one and counts on the value running on past 360: a wrap within a
        // 12 ms frame would read as some 30000 degrees a second.
        rates.push_back((rig.horizontal.value - before) / seconds);
    }
    const auto [slowest, fastest] = std::ranges::minmax(rates);
    // A camera that stood still would be perfectly even, so a least rate is asked for as well.
    EXPECT_GT(slowest, 80);
    EXPECT_LT(fastest - slowest, 1);
}

TEST_F(FlightPlay, ThePilotFliesToEachRegionAndLands) {
    using namespace OpenWorldPlaces;
    Begin();
    // Held from before the first leg, so that nothing she meets on the way can end the journey
    // early.
    Pilot::Dragon().health.HoldImmunity("test");
    for (const Vec2& place : {kValleyHollow, kForestDen, kFrostGuards, kStart}) {
        // The sea lies between the forest and the snow, and the world ends at its shore.
        if (place == kFrostGuards) pilot.FlyTo({900, 200, 250}, 90, 30);
        // The pilot aims for a point 20 above the ground and comes down from there, which keeps
        // the flight itself clear of the terrain at the goal.
        pilot.FlyTo(Ground(place) + kUp * 20.0f, 90);
        pilot.Land(10);
        EXPECT_LT(Distance(Pilot::Dragon().Position(), Ground(place)), 20);
    }
}

TEST_F(FlightPlay, KeysTakeOffTurnAndDiveBackToTheGround) {
    Begin();
    const Creature& dragon = Pilot::Dragon();
    const float groundHeight = dragon.Position().y;
    Hold(Key::W);
    Hold(Key::Space);
    Seconds(3);
    Hold(Key::Space, false);
    EXPECT_GT(dragon.Position().y, groundHeight + 25);

    // Forward is let go first, so that this part covers the turn key by itself.
    Hold(Key::W, false);
    Hold(Key::D);
    // The plain comparison counts on her starting below 90 and on a yaw that grows as she turns
    // right.
    Until([&] { return dragon.Yaw() > 90; }, 2, "her turn to the right");
    Hold(Key::D, false);
    // A second is long enough for leftover turning to show up in the check that follows.
    Seconds(1);
    EXPECT_NEAR(dragon.Yaw(), 90, 5) << "she turned on after the key was let go";

    Hold(Key::C);
    Until([&] { return dragon.IsGrounded(); }, 8, "the landing");
}

TEST_F(FlightPlay, TheWorldsEdgeNeverTrapsHer) {
    Begin();
    Creature& dragon = Pilot::Dragon();
    dragon.Teleport({60, 250, 500});
    dragon.Fly();
    // The goal lies 400 beyond the limit checked below and is not meant to be reached, so she is
    // steered for a fixed 10 s and not until she arrives.
    for (int frame = 0; frame < FramesIn(10); ++frame) pilot.FrameTowards({-500, 250, 500});
    EXPECT_GT(dragon.Position().x, -100);
    // Stopping at the edge is half of it: she must also be able to turn back inland.
    pilot.FlyTo({200, 250, 500}, 25);
}

TEST_F(FlightPlay, ThePilotBeatsARaiderWithEachAttack) {
    Begin();
    for (const auto attack : {Pilot::Attack::Bite, Pilot::Attack::FireBall, Pilot::Attack::FireBreath}) {
        const Creature& dragon = Pilot::Dragon();
        // Placed from where she is now, as the fight before may have moved her; the raider starts
        // about 27 away.
        const Ref<Creature> raider = Templates::Spawn("Raider", dragon.Position() + Vec3(10, 0, 25)).Get<Creature>();
        // The raider's centre is read again each frame, so the aim follows it as it moves.
        pilot.Repeat([&] { pilot.FrameAttacking(raider->Center(), attack); }, [&] { return IsDead(raider); }, 15,
                     "beat the raider");
    }
}

TEST_F(FlightPlay, AfterDeathSheWakesAtTheStart) {
    Videos().outcome = ScriptedVideo::Outcome::None;
    Begin();
    Creature& dragon = Pilot::Dragon();
    dragon.Teleport({400, 150, 400});
    dragon.health.SetValue(0);
    // The two waits bracket the waking: she is still dead after 3.5 s and back at full health by
    // 4.5 s.
    Seconds(3.5);
    EXPECT_TRUE(dragon.IsInDeathState());
    Seconds(1);
    EXPECT_EQ(dragon.health.Fraction(), 1);
    // The start has no height of its own, so hers is left out of the distance.
    EXPECT_LT(Distance(XZ(dragon.Position()), OpenWorldPlaces::kStart), 1);
}

TEST_F(FlightPlay, TheLeftHandedLayoutIsMirroredOnceAndStillFlies) {
    // Saved before the scene starts, so the layout is already mirrored when the same setting is
    // applied again below. Mirroring it a second time would put the stick back on the left and the
    // fly button on the right.
    Preferences::SetFlag(ControlOptions::LeftKey, true);
    Begin();
    ControlOptions::SetLeftHanded(true);
    const auto screenX = [](const char* name) { return RectOf(*FindObject(name)).ScreenBox().Center().x; };
    EXPECT_LT(screenX("Button-Fly"), 200);
    EXPECT_GT(screenX("Joystick"), 1000);
    // The pilot has to fly with the controls in their mirrored places, which shows that they work
    // there and are not just drawn there.
    pilot.FlyTo(Pilot::Dragon().Position() + Vec3(60, 40, 60), 15);

    ControlOptions::SetLeftHanded(false);
    EXPECT_GT(screenX("Button-Fly"), 1080);
    EXPECT_EQ(FindObject("Mirrored Flag"), nullptr);
}

TEST_F(FlightPlay, AStickHeldTowardsAMarkerOnTheScreenTakesHerThereWithoutCircling) {
    for (const bool flying : {false, true}) {
        for (const float bearing : {40.0f, 100.0f, -150.0f}) {
            SCOPED_TRACE(testing::Message() << (flying ? "flying" : "on foot") << ", " << bearing << " degrees round");
            Creature& dragon = Begin(flying);
            const float away = flying ? 120 : 40;
            const Vec3 marker = dragon.Position() + YawDirection(dragon.Yaw() + bearing) * away;
            // The thumb goes the way that the marker lies from the middle of the screen, and stays there.
            const float way =
                Radians(DeltaAngle(Find<OrbitCamera>()->horizontal.value, YawOf(marker - dragon.Position())));
            const Vec2 stick = Locate("Joystick");
            FingerDown(7, stick);
            FingerMove(7, stick + Vec2(std::sin(way), std::cos(way)) * 60.0f);
            float travelled = 0;
            // The loop ends within 8 of the marker, measured flat, so her height plays no part.
            for (Vec3 last = dragon.Position(); FlatDistance(dragon.Position(), marker) > 8; last = dragon.Position()) {
                Frames();
                travelled += FlatDistance(dragon.Position(), last);
                // Adds up the path and not the gap that is left. In the air the marker is 120 away
                // and the limit 150, on foot 40 and 50, so a circling dragon fails here instead of
                // going round for ever.
                ASSERT_LT(travelled, away * 1.25f) << "she went round";
            }
            FingerUp(7, stick);
        }
    }
}

TEST_F(FlightPlay, WithForwardHeldATurnKeyTurnsHerUntilLetGoWithTheMarkInTheMiddleOfThePicture) {
    for (const bool flying : {false, true}) {
        for (const float bearing : {25.0f, 70.0f, -120.0f}) {
            SCOPED_TRACE(testing::Message() << (flying ? "flying" : "on foot") << ", " << bearing << " degrees round");
            Creature& dragon = Begin(flying);
            Hold(Key::W);
            Seconds(1.5);
            const Vec3 mark = dragon.Position() + YawDirection(dragon.Yaw() + bearing) * (flying ? 200.0f : 70.0f);
            const float side = bearing > 0 ? 1 : -1;
            const Key turn = side > 0 ? Key::D : Key::A;
            Hold(turn);
            // For a bearing of -120 the mark starts far to the left: about -120 times a side of -1
            // gives 120, which falls below 1 as the picture comes round.
            Until([&] { return OffMiddle(mark) * side < 1; }, 4, "the mark in the middle of the picture");
            Hold(turn, false);
            float past = 0;
            for (int frame = 0; frame < FramesIn(1.5); ++frame) {
                Frames();
                // Keeps the worst overshoot. With a mark on the right and the picture 3 degrees
                // beyond it, OffMiddle is -3 and this gives 3; while the mark is still ahead the
                // value is negative and the starting 0 stands.
                past = std::max(past, -OffMiddle(mark) * side);
            }
            EXPECT_LT(past, 5) << "the picture swung on past the mark";
            EXPECT_LT(std::abs(OffMiddle(mark)), 4);
            // Measured from her own position: the picture could be centred on the mark while she
            // flies off beside it.
            EXPECT_LT(std::abs(DeltaAngle(dragon.Yaw(), YawOf(mark - dragon.Position()))), 5);
            Hold(Key::W, false);
        }
    }
}

TEST_F(FlightPlay, AfterATurnTheViewComesRoundBehindHerUnlessSwungByHand) {
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "flying" : "on foot");
        const Creature& dragon = Begin(flying);
        const OrbitCamera& rig = *Find<OrbitCamera>();
        const auto behind = [&] { return std::abs(DeltaAngle(rig.horizontal.value, dragon.Yaw())); };
        const float right = dragon.Yaw() + 90;
        Hold(Key::D);
        float widest = 0;
        // The comma first notes the widest angle so far and then answers with the second half
        // alone, so the lag is sampled each time the condition is tried.
        Until([&] { return widest = std::max(widest, behind()), std::abs(DeltaAngle(dragon.Yaw(), right)) < 1; }, 3,
              "her turn to the right");
        EXPECT_LT(widest, 35) << "where she heads went off the side of the picture";
        Hold(Key::D, false);
        Seconds(0.5);
        EXPECT_LT(behind(), 3);
        Seconds(1);
        Hold(Key::Left);
        Seconds(0.3);
        Hold(Key::Left, false);
        Seconds(2);
        // The swing by hand must survive 2 s of rest, whereas the one left by her own turn was
        // gone within half a second.
        EXPECT_GT(behind(), 20) << "at rest she may be looked at from any side";
    }
}

TEST_F(FlightPlay, LetGoWithTheMarkInTheMiddleOfThePictureATurnKeyLeavesHerAndThePictureThere) {
    struct Case {
        const char* name;
        bool flying;
        bool forward;
        float bearing;
    };
    for (const int rate : {60, 30}) {
        for (const Case& turning : {Case{"standing", false, false, 60}, Case{"walking", false, true, -100},
                                    Case{"flying", true, true, 60}, Case{"hovering", true, false, -100}}) {
            SCOPED_TRACE(testing::Message() << turning.name << " at " << rate << " frames a second");
            // Set before the scene starts, so the whole case runs at this rate. A margin of 1
            // degree has to hold with frames twice as long, too.
            SetFrameRate(rate);
            Creature& dragon = Begin(turning.flying);
            if (turning.forward) {
                Hold(Key::W);
                Seconds(1.5);
            }
            const float side = turning.bearing > 0 ? 1 : -1;
            const Key turn = side > 0 ? Key::D : Key::A;
            const Vec3 mark =
                dragon.Position() + YawDirection(dragon.Yaw() + turning.bearing) * (turning.flying ? 200.0f : 70.0f);
            const Object& camera = Find<OrbitCamera>()->Owner();
            Hold(turn);
            // Late, as a player is: on the first picture with the mark in the middle, or already past it.
            Until([&] { return OffMiddle(mark) * side <= 0; }, 4, "the mark in the middle of the picture");
            // Frozen before the key is let go. Later angles are held against this yaw and not
            // against the mark, whose bearing shifts as she moves on.
            const float middle = YawOf(camera.Forward());
            const auto past = [&](float yaw) { return DeltaAngle(middle, yaw) * side; };
            Hold(turn, false);
            float pictureSwung = past(YawOf(camera.Forward()));
            for (int frame = 0; frame < FramesIn(1); ++frame) {
                Frames();
                // The largest swing is kept because a picture that went too far and sprang back
                // would look right at the end; the check after it on the final yaw catches one
                // that ends up short.
                pictureSwung = std::max(pictureSwung, past(YawOf(camera.Forward())));
            }
            EXPECT_LT(pictureSwung, 1) << "the picture swung on after the key was let go";
            EXPECT_LT(std::abs(past(YawOf(camera.Forward()))), 1);
            EXPECT_LT(std::abs(past(dragon.Yaw())), 1) << "she went elsewhere than the middle of the picture";
            if (turning.forward) Hold(Key::W, false);
        }
    }
}

TEST_F(FlightPlay, BackingAwayAfterATurnKeyIsLetGoIsAnyOtherBackingAway) {
    Creature& dragon = Begin(false);
    Hold(Key::D);
    Seconds(1);
    Hold(Key::D, false);
    // Pressed with no frame in between, so that whatever the turn key leaves behind is still in
    // force when she starts to back away.
    Hold(Key::S);
    Seconds(4);
    const Object& camera = Find<OrbitCamera>()->Owner();
    EXPECT_LT(std::abs(DeltaAngle(YawOf(camera.Forward()), dragon.Yaw())), 20) << "the picture stayed on her face";
    Hold(Key::S, false);
    // She may have turned while backing, so the heading at the moment of letting go is what must
    // last.
    const float backedAway = dragon.Yaw();
    Seconds(2);
    EXPECT_LT(std::abs(DeltaAngle(dragon.Yaw(), backedAway)), 5) << "she turned round once the key was let go";
}

}  // namespace
}  // namespace vandrel
