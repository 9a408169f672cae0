/*
 * Plays the tutorial through its controls and checks the order of the steps, the reward, the
 * highlight rings, the practice raider and the nest. TakeTheLesson is the way in for most tests:
 * it loads the scene anew and touches one control after another until the wanted step is waiting,
 * so a test can begin at any point of the lesson. Each call replaces the scene, so objects found
 * before it must be looked up again. LabelsUnderTheRing measures on screen whether a pulsing ring
 * would cover a label.
 */
#include "content/scenes/tutorial/tutorial_isle.h"
#include "engine/device/preferences.h"
#include "engine/gui/gui.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "game/core/control_options.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_nest.h"
#include "game/dragon/tutorial_manager.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

/// Of the highlight ring's picture, the share of its side out to where its bright band ends.
constexpr float kRingBand = 0.45f;

/// Whether the shown highlight ring, at its largest, reaches a visible label.
std::vector<std::string> LabelsUnderTheRing(const std::vector<Object*>& rings) {
    std::vector<std::string> covered;
    for (const Object* ring : rings) {
        const Box2 box = RectOf(*ring).ScreenBox();
        // The box is measured at the ring's present scale, so dividing the animation's largest
        // scale by that gives the growth still possible. A box 100 wide at scale 1 that grows to
        // 1.2 has a radius of 100 * 1.2 * 0.45 = 54.
        const float peak = ring->Get<ScaleAnimation>()->to.x / ring->LocalScale().x;
        const float radius = box.Size().x * peak * kRingBand;
        for (const TextLabel* label : Gui::VisibleLabels()) {
            const Box2 bounds = label->TextBounds();
            const UiRect& rect = RectOf(*label);
            const Vec2 low = rect.LocalToScreen(bounds.min);
            const Vec2 high = rect.LocalToScreen(bounds.max);
            // Clamping the ring's centre into the label's rectangle gives the label's nearest
            // point; a centre inside the label gives distance 0. The inner min and max keep the
            // bounds in order should the change to screen space swap the corners.
            const Vec2 nearest = glm::clamp(box.Center(), glm::min(low, high), glm::max(low, high));
            if (Distance(nearest, box.Center()) < radius) covered.push_back(label->text);
        }
    }
    return covered;
}

class TutorialPlay : public PlayTest {
protected:
    /// Each control is hidden until its step, and one touch moves on exactly one step.
    void TakeTheLesson(TutorialStep upTo = TutorialStep::Wait) {
        Start("Tutorial");
        Seconds(0.5);
        // Each pair holds the control to touch and the step that must follow. One control serves
        // both flying up and flying down, so it stands here twice.
        const std::pair<const char*, TutorialStep> touches[] = {
            {"Joystick", TutorialStep::ScreenTouch},    {"Look Pad", TutorialStep::Run},
            {"Button-Run", TutorialStep::Fly},          {"Button-Fly", TutorialStep::FlyUp},
            {"Fly Up And Down", TutorialStep::FlyDown}, {"Fly Up And Down", TutorialStep::Attack},
            {"Bite", TutorialStep::SwitchAttack},       {"Button", TutorialStep::Wait}};
        EXPECT_FALSE(CanTap("Button-Fly"));
        for (const auto& [control, next] : touches) {
            // The check comes before the touch, so the lesson stops with the wanted step still
            // waiting for its input. With Wait, all the touches are made.
            if (Find<TutorialManager>()->Step() == upTo) return;
            EXPECT_FALSE(CanTap("Button-Roll"));
            Tap(control);
            Seconds(1);
            ASSERT_EQ(Find<TutorialManager>()->Step(), next) << control;
            EXPECT_EQ(ObjectsNamed("Highlight").size(), 1);
            EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
        }
    }
};

TEST_F(TutorialPlay, TheLessonByTouchPaysOnce) {
    Start("Tutorial");
    const int coins = Wallet::Coins();
    TakeTheLesson();
    EXPECT_TRUE(Creature::Player()->IsFlying());
    EXPECT_TRUE(Shows("Tutorial complete!  +500 coins"));
    EXPECT_TRUE(CanTap("Button-Roll"));
    EXPECT_EQ(Wallet::Coins(), coins + 500);

    // The second lesson runs on the same save, so the coins must stay at the first sum plus 500.
    TakeTheLesson();
    EXPECT_FALSE(Shows("Tutorial complete!"));
    EXPECT_EQ(Wallet::Coins(), coins + 500);
    Tap("Main Menu");
    UntilScene("MainMenu", 2);
}

TEST_F(TutorialPlay, EachHighlightRingsItsControlClearOfTheLabels) {
    for (const bool leftHanded : {false, true}) {
        for (const Int2& screen : {Int2(1280, 720), Int2(1560, 720)}) {
            // The hand and the screen size are set before TakeTheLesson loads the scene, so the
            // controls are laid out for them from the start.
            Preferences::SetFlag(ControlOptions::LeftKey, leftHanded);
            Resize(screen);
            for (int step = 0; step <= static_cast<int>(TutorialStep::Wait); ++step) {
                TakeTheLesson(static_cast<TutorialStep>(step));
                EXPECT_EQ(LabelsUnderTheRing(ObjectsNamed("Highlight")), std::vector<std::string>{})
                    << "step " << step << ", " << screen.x << " wide" << (leftHanded ? ", left-handed" : "");
            }
        }
    }
}

TEST_F(TutorialPlay, TheAttackIsTaughtOnARaiderInSight) {
    TakeTheLesson(TutorialStep::Attack);
    ASSERT_EQ(ObjectsNamed("Practice Raider").size(), 1);
    Creature& raider = *ObjectsNamed("Practice Raider").front()->Get<Creature>();
    const Vec3 onScreen = Camera::Main()->WorldToScreen(raider.Position() + kUp * 2.5f);
    // A point behind the camera can still give x and y within the screen, so the depth has to be
    // checked as well.
    EXPECT_GT(onScreen.z, 0);
    EXPECT_TRUE(onScreen.x > 0 && onScreen.x < App::ScreenWidth() && onScreen.y > 0 &&
                onScreen.y < App::ScreenHeight());

    // It stands still and lets her be, and falls to her claws; its beam goes out with it, not with the body.
    const Vec3 post = raider.Position();
    const LineRenderer& beam = *raider.Owner().Get<LineRenderer>();
    EXPECT_TRUE(beam.IsEnabled());
    Seconds(3);
    EXPECT_LT(FlatDistance(raider.Position(), post), 0.1f);
    // She has stood before the raider for 3 seconds; full health shows that it does not strike
    // back.
    EXPECT_EQ(Creature::Player()->health.Value(), Creature::Player()->health.max);
    Pilot(*this).Fight(30);
    EXPECT_TRUE(raider.IsDead());
    Seconds(0.1);
    EXPECT_FALSE(beam.IsEnabled());
}

TEST_F(TutorialPlay, ABiteThatReachesThePracticeRaiderShowsAsOnAnyFoe) {
    TakeTheLesson(TutorialStep::Attack);
    Creature& raider = *ObjectsNamed("Practice Raider").front()->Get<Creature>();
    Creature& her = *Creature::Player();
    const Vec3 post = raider.Position();
    // She is put 4 in front of the raider and 3 up. The turn comes after the move, because it is
    // worked out from her new position.
    her.Teleport(post + raider.Owner().Forward() * 4.0f + kUp * 3.0f);
    her.Owner().SetRotation(YawRotation(YawOf(post - her.Position())));
    Seconds(0.5);
    Tap("Bite");
    bool flinched = false;
    // The flinch is a passing gesture, so it is looked for frame by frame until the damage number
    // 20 appears, for 30 frames at most.
    for (int frame = 0; frame < 30 && !Shows("20"); ++frame, Frames()) {
        flinched = flinched || raider.Motion().gesture == Gesture::Flinch;
    }
    EXPECT_TRUE(Shows("20"));
    EXPECT_TRUE(flinched);
    EXPECT_LT(raider.health.Value(), raider.health.max);
    Seconds(0.5);
    EXPECT_GT(FlatDistance(raider.Position(), post), 1.5f) << "not knocked back";
}

TEST_F(TutorialPlay, HoweverHighSheClimbsThePracticeRaiderStandsInPlainSight) {
    // Half a second, 6 and 12 seconds of climbing give a low, a middle and a great height from
    // which the raider has to be seen.
    for (const double climb : {0.5, 6.0, 12.0}) {
        TakeTheLesson(TutorialStep::FlyDown);
        Hold(Key::Space);
        Seconds(climb);
        Hold(Key::Space, false);
        Seconds(1.5);
        ASSERT_EQ(Find<TutorialManager>()->Step(), TutorialStep::Attack) << climb;
        const Vec3 body = ObjectsNamed("Practice Raider").front()->Position() + kUp * 1.5f;
        const Vec3 eye = Camera::Main()->Position();
        const Vec3 onScreen = Camera::Main()->WorldToViewport(body);
        // The view is measured from 0 to 1 here, so these limits keep a tenth of the screen free
        // on every side.
        EXPECT_TRUE(onScreen.z > 0 && onScreen.x > 0.1f && onScreen.x < 0.9f && onScreen.y > 0.1f && onScreen.y < 0.9f)
            << climb << " s up: at " << onScreen.x << ", " << onScreen.y;
        EXPECT_FALSE(StillMeshAcross(eye, body)) << climb << " s up";
        const Object* her = &Creature::Player()->Owner();
        // The line ends 2.5 short of the body, so that the raider's own collider does not block
        // it, and it leaves her out because she flies between the camera and the raider.
        EXPECT_FALSE(Physics::Linecast(eye, body - Normalize(body - eye) * 2.5f, {.ignore = her})) << climb << " s up";
    }
}

TEST_F(TutorialPlay, TheNestFillsOnlyWhileSheRestsInIt) {
    Start("Tutorial");
    DragonNest& nest = *Find<DragonNest>();
    // A limit of 3 can be reached within the few seconds this test runs.
    nest.maxEggs = 3;
    Seconds(2);
    Creature::Player()->Teleport(TutorialIsle::OnGround(TutorialIsle::kNest));
    // Walks round in it, with the thumb going round the stick.
    const Vec2 stick = Locate("Joystick");
    FingerDown(7, stick);
    for (int frame = 0; frame < FramesIn(3); ++frame) {
        // At 150 degrees a second the thumb covers 450 degrees in 3 seconds, one turn and a
        // quarter, 60 pixels from the middle. The stick is thus held over throughout, and no egg
        // may come.
        const float way = Radians(frame * 150.0f * FrameSeconds());
        FingerMove(7, stick + Vec2(std::sin(way), std::cos(way)) * 60.0f);
    }
    EXPECT_EQ(nest.CurrentEggs(), 0);

    FingerUp(7, stick);
    // Letting go starts the rest: one egg within 3 seconds and a second 1.5 later.
    Until([&] { return nest.CurrentEggs() == 1; }, 3, "the first egg");
    Seconds(1.5);
    EXPECT_EQ(nest.CurrentEggs(), 2);
    Seconds(4);
    // Four more seconds are time for more than one egg, but the nest stops at its limit of 3.
    EXPECT_EQ(nest.Owner().ChildCount(), 3);
}

}  // namespace
}  // namespace vandrel
