/*
 * Tests the dragon's fighting moves, target lock, camera and gamepad on a live rig. Dummies are
 * placed at exact offsets, a move is triggered by key, pad, button or direct call, and after some
 * time the health, tempo, gesture or screen is read. Most hits are measured as the drop from a
 * dummy's 1000 health, so an exact value also shows that a move struck once. Waits matter
 * throughout: they let cooldowns, combos and camera moves run their course.
 */
#include <numeric>

#include <fmt/format.h>

#include "engine/input/input_feed.h"
#include "engine/render/renderers.h"
#include "game/dragon/dragon_moves.h"
#include "game/dragon/homing_projectile.h"
#include "support/dragon_rig.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

using DragonCombatPlay = DragonRigTest;

TEST_F(DragonCombatPlay, TheLockPrefersWhatIsAheadAndMovesOnWhenItIsLost) {
    Begin();
    // The nearest creature of all, yet passed over because it is family. The next nearest stands
    // behind her and loses to the two in front.
    AddDummy({0, 0, 20}, "Your Hatchling");
    AddDummy({0, 0, -30});
    Creature& aside = AddDummy(YawDirection(35) * 40.0f);
    // Farther than the one at 40 metres but straight ahead, so direction outweighs distance here.
    Creature& ahead = AddDummy({0, 0, 50});
    Tap("LOCK");
    EXPECT_EQ(Combat().Target(), &ahead);
    EXPECT_EQ(Dragon().aimTarget.Get(), &ahead);

    // Far enough away to break the lock, which then passes to the creature 35 degrees aside.
    ahead.Teleport({0, 0, 209});
    Seconds(3);
    EXPECT_EQ(Combat().Target(), &aside);
    EXPECT_NEAR(RectOf(*FindObject("Lock-On Marker")).ScreenBox().Center().x, 640, 30);
    // A freshly built OrbitCamera supplies the default radius. The lock widens the orbit by more
    // than a tenth, and unlocking must bring back exactly the default.
    EXPECT_GT(Find<OrbitCamera>()->orbits[1].radius, OrbitCamera().orbits[1].radius * 1.1f);

    Press(Key::Tab);
    Seconds(1);
    EXPECT_EQ(FindObject("Lock-On Marker"), nullptr);
    EXPECT_EQ(Find<OrbitCamera>()->orbits[1].radius, OrbitCamera().orbits[1].radius);
}

TEST_F(DragonCombatPlay, TheCameraKeepsALockedTargetFarBelowInThePicture) {
    Begin();
    AddDummy({0, 0, 40});
    // 70 metres up with the target 40 ahead on the ground, she has to look down at some 60
    // degrees.
    Dragon().Teleport({0, 70, 0});
    Dragon().Fly();
    Frames(2);
    Combat().ToggleLock();
    Seconds(2);
    EXPECT_GT(RectOf(*FindObject("Lock-On Marker")).ScreenBox().Center().y, 120);
}

/// The share of a creature's picture that is left when everything else is drawn too.
float ShownShare(Playtest& game, const Creature& foe) {
    // The interface would cover pixels of the foe and lower the count, so it is switched off
    // first. It stays off afterwards.
    for (Canvas* canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
    const auto show = [](const Object& body, bool shown) {
        for (Renderer* renderer : body.GetAllBelow<Renderer>()) renderer->SetEnabled(shown);
    };
    // Counts the foe's visible pixels as those that change when its renderers are switched off. No
    // frame is run between the two captures, since any other movement would count as foe.
    const auto pixelsOf = [&] {
        const Bitmap with = game.Capture();
        show(foe.Owner(), false);
        const Bitmap without = game.Capture();
        show(foe.Owner(), true);
        return std::inner_product(with.pixels.begin(), with.pixels.end(), without.pixels.begin(), 0, std::plus<>(),
                                  [](Color32 a, Color32 b) { return int(a != b); });
    };
    const int shown = pixelsOf();
    show(Pilot::Dragon().Owner(), false);
    // The same count without the dragon gives the foe's full picture. If 1000 pixels show without
    // her and 900 with her, the share is 0.9.
    const int whole = pixelsOf();
    show(Pilot::Dragon().Owner(), true);
    // A foe that is wholly out of the picture gives 0 rather than a division by zero, and so fails
    // the caller's check.
    return whole > 0 ? static_cast<float>(shown) / static_cast<float>(whole) : 0;
}

// A foe closes in to bite range, and the camera frames the two of them: calmly, and with her head clear of the foe.
TEST_F(DragonCombatPlay, HerHeadNeverHidesAFoeAtHerJaws) {
    struct Case {
        bool flying;
        bool locked;
        const char* foe;
        float scale;
        Vec2 place;  ///< Metres to her right and ahead, between the bodies' centres.
    };
    for (const Case& test : {Case{false, false, "Raider", 1, {0, 6}}, Case{false, true, "Raider", 1, {0, 4.5f}},
                             Case{false, false, "Raider", 1, {-3.5f, 4.5f}},
                             Case{false, false, "Raider", 1, {3.5f, 4.5f}}, Case{true, false, "Raider", 1, {0, 6}},
                             Case{true, true, "Raider", 1, {0, 4.5f}}, Case{false, true, "Elder Wyrm", 2.2f, {0, 9}}}) {
        const std::string name = fmt::format("{} {} {} at {}, {}", test.flying ? "flying" : "standing",
                                             test.locked ? "locked on" : "free", test.foe, test.place.x, test.place.y);
        Begin();
        if (test.flying) {
            Dragon().Teleport({0, 40, 0});
            Dragon().Fly();
        }
        const Vec3 place = Dragon().Position() + Vec3(test.place.x, 0, test.place.y);
        // The foe starts 12 metres farther out on the same bearing: for a place 6 metres ahead it
        // begins at 18.
        const Vec3 away = Normalize(Flat(place - Dragon().Position())) * 12.0f;
        Object& body = Templates::Spawn(test.foe, place + away, Quat(LookRotation(-away)));
        body.SetLocalScale(Vec3(test.scale));
        // Without its brain the foe goes just where the loop puts it.
        body.Get<AiBrain>()->SetEnabled(false);
        Creature& foe = *body.Get<Creature>();
        foe.health.Reset(1000);
        if (test.flying) foe.Fly();
        Frames(2);
        if (test.locked) Combat().ToggleLock();
        const Object& camera = *FindObject("Main Camera");
        float steepestTurn = 0;
        for (int frame = 0; frame < FramesIn(2.5); ++frame) {
            // The extra distance shrinks to nothing over 90 frames: 12 metres at frame 0, 6 at
            // frame 45, none from frame 90 on. The remaining frames show the camera at rest on the
            // pair.
            foe.Teleport(place + away * std::max(0.0f, 1 - frame / 90.0f));
            const Vec3 before = camera.Forward();
            Frames();
            // Rounding can push the dot product of two unit vectors slightly past 1, where acos
            // gives no number, hence the clamp. The result is the turn within one frame, in
            // degrees.
            steepestTurn = std::max(steepestTurn, Degrees(std::acos(Clamp(Dot(before, camera.Forward()), -1, 1))));
        }
        EXPECT_GT(ShownShare(*this, foe), 0.8f) << name;
        EXPECT_LT(steepestTurn, 2.0f) << name;
    }
}

TEST_F(DragonCombatPlay, ALockedFireballFollowsATargetThatMovesAside) {
    Begin();
    Creature& raider = AddDummy({0, 0, 120});
    Combat().ToggleLock();
    Dragon().ActivateMode(Mode::Fire, Ability::kFireball);
    Until([] { return Find<HomingProjectile>() != nullptr; }, 1, "the fireball");
    // Moved only after the fireball is in the air, so a shot flying straight on would miss by 30
    // metres. The hit takes 25 health.
    raider.Teleport({30, 0, 120});
    Seconds(2.5);
    EXPECT_EQ(raider.health.Value(), 975);
}

TEST_F(DragonCombatPlay, ARollCostsStaminaAndHoldsItsOwnImmunity) {
    Begin();
    Creature& dragon = Dragon();
    Cruise(100);
    // One below the price: a roll costs 15, as the next attempt shows by leaving 0.
    dragon.stamina.SetValue(14);
    EXPECT_FALSE(Combat().Roll());
    EXPECT_TRUE(Shows("Too tired to roll!"));

    dragon.stamina.SetValue(15);
    dragon.health.HoldImmunity("shield");
    ASSERT_TRUE(Combat().Roll());
    EXPECT_EQ(dragon.stamina.Value(), 0);
    Seconds(0.27);
    // Immunity is held under names. Letting go of the shield in mid-roll must not end the hold
    // that the roll took for itself.
    dragon.health.ReleaseImmunity("shield");
    EXPECT_TRUE(dragon.health.IsImmune());
    // An up vector pointing down means that she is upside down, about halfway through the roll.
    EXPECT_LT(dragon.rotator->Up().y, -0.9f);

    Seconds(0.4);
    EXPECT_FALSE(dragon.health.IsImmune());
    EXPECT_GT(dragon.rotator->Up().y, 0.999f);
    EXPECT_NEAR(dragon.Position().x, 13.4f, 0.3f);
    dragon.stamina.Refill();
    // Stamina is full again, so this refusal cannot come from the price.
    EXPECT_FALSE(Combat().Roll());
}

TEST_F(DragonCombatPlay, TheRoarStunsNearEnemiesButNotHerFamily) {
    Begin();
    const Creature& near = AddDummy({0, 0, 30});
    // The roar's reach ends somewhere between the 30 metres of the near dummy and these 45.
    const Creature& far = AddDummy({0, 0, 45});
    const Creature& hatchling = AddDummy({10, 0, 0}, "Your Hatchling");
    Press(Key::G);
    Frames(2);
    EXPECT_TRUE(Shows("ROAR! 1 enemy stunned"));
    EXPECT_TRUE(Shows("20s"));
    EXPECT_LT(near.tempo, 0.1f);
    EXPECT_EQ(far.tempo, 1);
    EXPECT_EQ(hatchling.tempo, 1);
    EXPECT_FALSE(Combat().Roar());
    Seconds(20);
    EXPECT_TRUE(CanTap("ROAR"));
    EXPECT_TRUE(Combat().Roar());
}

TEST_F(DragonCombatPlay, QuickBitesBuildAComboThatFireDoesNotKeepAlive) {
    Begin();
    // A reference, not a copy, so the checks below read the value as it stands after each bite.
    const float& bite = Dragon().Owner().GetBelow<MeleeDealer>()->value;
    // A bite adds a quarter of the base 20 to the next, up to 1.75 times: 20, 25, 30, 35. The
    // fifth stays at 35.
    for (const float expected : {20, 25, 30, 35, 35}) {
        Press(Key::E);
        Seconds(1);
        EXPECT_FLOAT_EQ(bite, expected);
    }
    EXPECT_TRUE(Shows("COMBO x4!  damage x1.75"));
    Dragon().ActivateMode(Mode::Fire, Ability::kFireball);
    // By now 1.7 seconds have passed since the last bite. The one-second gaps above kept the combo
    // going; this one ends it, although she spat fire in between.
    Seconds(0.7);
    EXPECT_FLOAT_EQ(bite, 20);
    EXPECT_FALSE(Shows("COMBO"));
}

// A key that goes down and up between two frames bites once, and the bite lands on a raider beside her head, on the
// ground or below her in the air, where the raider can bite her.
TEST_F(DragonCombatPlay, ATapWithinAFrameBitesTheRaiderAtHerSide) {
    Begin();
    for (const bool flying : {false, true}) {
        Dragon().Teleport({0, flying ? 6.0f : 0, 0});
        if (flying) Dragon().Fly();
        Creature& raider = AddDummy({5.5f, 0, 2.5f});
        Frames();
        InputFeed::Set(Key::E, true);
        // No frame runs between press and release, so a check of whether the key is down at frame
        // time would miss the tap.
        InputFeed::Set(Key::E, false);
        Seconds(1.8);
        // One bite takes 20; a second would leave 960.
        EXPECT_EQ(raider.health.Value(), 980) << (flying ? "in flight" : "on the ground");
        // Removed so that the flying pass has just its own raider to hit.
        raider.Owner().Destroy();
    }
}

TEST_F(DragonCombatPlay, TailAndGustShareACooldownAndHitWhatTheyReach) {
    Begin();
    const Creature& behind = AddDummy({0, 0, -6});
    const Creature& ahead = AddDummy({0, 0, 25});
    // This bite starts the combo, which lifts the tail's 28 to 35 and leaves the dummy behind her
    // at 965.
    Dragon().Bite();
    Seconds(0.8);
    Press(Key::T);
    Seconds(1);
    EXPECT_EQ(behind.health.Value(), 1000 - 28 * 1.25f);
    EXPECT_EQ(ahead.health.Value(), 1000);

    Dragon().Fly();
    // Taking off swaps the tail for the gust but does not reset the wait, so the move is still
    // refused.
    EXPECT_FALSE(Combat().Moves()->Use());
    Until("GUST", 6);
    Tap("GUST");
    Seconds(0.5);
    EXPECT_EQ(ahead.health.Value(), 980);
    EXPECT_LT(ahead.tempo, 1);
    EXPECT_EQ(behind.health.Value(), 965);
}

TEST_F(DragonCombatPlay, ADiveBombKeepsItsChargeUntilTheGround) {
    Begin();
    Cruise(200);
    HoldFor(Key::C, 2.2);
    Hold(Key::W, false);
    // She dives and then levels out in the air. The count of 0 after this long wait shows that the
    // dive did not go off without the ground.
    Seconds(6);
    ASSERT_EQ(Combat().Moves()->DiveBombs(), 0);

    // On the ground beneath her and 7 metres to the side, so it is the blast that takes the 40
    // health.
    const Creature& raider = AddDummy(WithY(Dragon().Position(), 0) + kRight * 7.0f);
    Press(Key::F);
    Until("DIVE BOMB!", 12);
    EXPECT_EQ(raider.health.Value(), 960);
}

TEST_F(DragonCombatPlay, ADeadDragonDoesNothing) {
    // With a revive on offer the death would be held open; here it is final.
    Videos().outcome = ScriptedVideo::Outcome::None;
    Begin();
    Dragon().health.SetValue(0);
    Frames(2);
    EXPECT_FALSE(Combat().Roll());
    EXPECT_FALSE(Combat().Roar());
    EXPECT_FALSE(Combat().Moves()->Use());
}

class GamepadPlay : public DragonRigTest {
protected:
    void BeginWithPad() {
        Begin();
        ConnectPad();
        Until("Controller connected", 2.1);
    }
    static Gesture Doing() { return Dragon().Motion().gesture; }
};

TEST_F(GamepadPlay, EachButtonDoesItsJob) {
    BeginWithPad();
    AddDummy({0, 0, 100});
    const std::pair<PadButton, Gesture> onFoot[] = {{PadButton::X, Gesture::Bite},
                                                    {PadButton::B, Gesture::DodgeRight},
                                                    {PadButton::Y, Gesture::TailRight},
                                                    {PadButton::Back, Gesture::Roar}};
    for (const auto& [button, gesture] : onFoot) {
        Press(button);
        EXPECT_EQ(Doing(), gesture);
        // Lets one gesture end before the next button is pressed.
        Seconds(1.5);
    }
    Press(PadButton::LeftShoulder);
    EXPECT_TRUE(Combat().Locked());
    // The left stick's click is the other roar button.
    Seconds(Combat().RoarCooldownLeft() + 0.1);
    Press(PadButton::LeftStick);
    EXPECT_EQ(Combat().Roars(), 2);

    HoldFor(PadButton::A, 2);
    EXPECT_GT(Dragon().Position().y, 20);
    for (const Gesture gesture : {Gesture::Spit, Gesture::Breath}) {
        // In the air, X uses the fire chosen with Q instead of biting: a spit after the first
        // press and a breath after the second.
        Press(Key::Q);
        Press(PadButton::X);
        EXPECT_EQ(Doing(), gesture);
        Seconds(1);
    }

    SetAxis(PadAxis::LeftY, 1);
    Hold(PadButton::RightShoulder);
    Seconds(0.2);
    EXPECT_TRUE(Dragon().IsSprinting());
    Hold(PadButton::RightShoulder, false);
    Frames(2);
    EXPECT_FALSE(Dragon().IsSprinting());
}

TEST_F(GamepadPlay, TheRightStickOrbitsBeyondItsDeadZone) {
    BeginWithPad();
    const OrbitCamera& camera = *Find<OrbitCamera>();
    // Inside the dead zone, so this axis must not turn the camera at all, while the full push on
    // the other reaches the end of its range.
    SetAxis(PadAxis::RightX, 0.15f);
    SetAxis(PadAxis::RightY, -1);
    Seconds(1);
    EXPECT_EQ(camera.horizontal.value, 0);
    EXPECT_EQ(camera.vertical.value, 1);
    SetAxis(PadAxis::RightX, 0.5f);
    Seconds(1);
    EXPECT_NEAR(camera.horizontal.value, 80, 2);
}

TEST_F(GamepadPlay, WhileTimeIsStoppedOnlyThePauseButtonsWork) {
    BeginWithPad();
    for (const PadButton button : {PadButton::Start, PadButton::RightStick}) {
        Press(button);
        Seconds(0.5);
        EXPECT_EQ(Time::Scale(), 0);
        // Pressed while time stands still: it must neither roar now nor be remembered and roar
        // after resuming, which the count at the end confirms.
        Press(PadButton::Back);
        Press(button);
        Seconds(0.5);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Combat().Roars(), 0);
}

TEST_F(GamepadPlay, MovingAboutThePauseScreenNeverResumes) {
    BeginWithPad();
    // The first press opens the pause screen and the second moves about in it, so time stays
    // stopped after both.
    for (int press = 0; press < 2; ++press) {
        Press(PadButton::Up);
        Seconds(0.5);
        EXPECT_EQ(Time::Scale(), 0);
    }
    Tap("Button_Pause_Settings");
    Seconds(0.5);
    // With the settings open on top, Start must not resume; it does so again once they are closed.
    Press(PadButton::Start);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Done");
    Press(PadButton::Start);
    Seconds(0.5);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vandrel
