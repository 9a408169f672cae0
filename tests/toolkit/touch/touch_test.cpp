/*
 * Drives on-screen controls with scripted fingers, keys and a game pad, and reads the result back
 * through VirtualInput. The fixture builds a look pad, a stick inside a region and a button, gives
 * them axes and bindings, and runs frames before a test starts. Input reaches the controls as
 * frames pass, so a check follows Frames() unless it is about what must hold at once.
 */
#include "support/gui_kit.h"
#include "toolkit/touch/touch_button.h"
#include "toolkit/touch/touch_stick.h"

namespace vandrel {
namespace {

struct TouchTest : CanvasTest {
    TouchTest() {
        stick.horizontalAxis = "X";
        stick.verticalAxis = "Y";
        stick.keys = {{Key::W}, {Key::S}, {Key::A}, {Key::D}};
        stick.followsPadStick = true;
        stick.deadZone = 0.2f;
        region.stick = stick;
        pad.horizontalAxis = "Look";
        button.pressBinding = {{"Run"}, {Key::LeftShift}};
        Frames();
    }

    static Vec2 Push() { return {VirtualInput::Axis("X"), VirtualInput::Axis("Y")}; }

    LookPad& pad = Touchable<LookPad>({0, 0}, {1280, 720});
    DynamicRegion& region = Touchable<DynamicRegion>({0, 0}, {500, 500});
    // Members are built in the order of declaration, and the stick needs the region as its parent,
    // so it must stay below the region.
    TouchStick& stick = Touchable<TouchStick>({0, 0}, {200, 200}, &region.Owner());
    TouchButton& button = Touchable<TouchButton>({1000, 0}, {100, 100});
};

TEST_F(TouchTest, ThreeFingersSteerLookAndPressAtOnce) {
    FingerDown(0, {110, 100});
    FingerDown(1, {700, 400});
    FingerDown(2, {1050, 50});
    Frames();
    EXPECT_THAT(Push(), IsAt(0, 0)) << "inside the dead zone";
    // The finger is 60 above the centre of a stick with radius 100. The dead zone is cut off and
    // the rest stretched: (0.6 - 0.2) / (1 - 0.2) = 0.5.
    FingerMove(0, {100, 160});
    Frames();
    EXPECT_THAT(Push(), IsAt(0, 0.5f));
    // Both fingers leave their controls: the push stops at 1, and Run stays held.
    FingerMove(0, {900, 100});
    FingerMove(2, {300, 300});
    Frames();
    EXPECT_THAT(Push(), IsAt(1, 0));
    EXPECT_TRUE(VirtualInput::Button("Run").held);

    // This is read before the next frame because a look movement counts for one frame and then
    // falls back to 0.
    FingerMove(1, {772, 400});
    EXPECT_FLOAT_EQ(VirtualInput::Axis("Look"), 0.1f);
    Frames();
    EXPECT_EQ(VirtualInput::Axis("Look"), 0);
}

TEST_F(TouchTest, TheStickComesToTheFingerAndGoesBack) {
    FingerDown(0, {400, 400});
    Frames();
    // A full push to the left means that the centre had moved to where the finger landed, 100 to
    // the right of here.
    FingerMove(0, {300, 400});
    FingerDown(1, {50, 450});
    Frames();
    FingerUp(1, {50, 450});
    Frames();
    EXPECT_THAT(Push(), IsAt(-1, 0)) << "a second finger neither steals the stick nor lets go of it";
    FingerUp(0, {300, 400});
    Frames();
    EXPECT_THAT(Push(), IsAt(0, 0));
    EXPECT_THAT(RectOf(stick).position, IsAt(0, 0));
}

TEST_F(TouchTest, BindingsActOnlyOnRunningControlsWhileTimeRuns) {
    ConnectPad();
    SetAxis(PadAxis::LeftX, -1);
    Hold(Key::LeftShift);
    Frames();
    EXPECT_THAT(Push(), IsAt(-1, 0));
    // The key replaces the pad's -1 on X instead of adding to it.
    Hold(Key::W);
    Frames();
    EXPECT_THAT(Push(), IsAt(0, 1));
    EXPECT_TRUE(button.State().held);

    // Run must be let go without a frame in between, although Shift is still down.
    button.Owner().SetActive(false);
    EXPECT_FALSE(VirtualInput::Button("Run").held);
    Time::SetScale(0);
    Frames();
    EXPECT_THAT(Push(), IsAt(0, 0));
}

TEST_F(TouchTest, APressAndItsReleaseAreEachSeenOnceAndShown) {
    struct Reader : Component {
        void OnUpdate() override {
            // Pressed is tested before released, so that a press and release within one frame
            // would still read as "v^".
            if (VirtualInput::Button("Run").pressed) seen += 'v';
            if (VirtualInput::Button("Run").released) seen += '^';
        }
        std::string seen;
    };
    const auto& reader = canvas.Owner().Add<Reader>();
    TapAt({1050, 50});
    Press(Key::LeftShift);
    Frames(3);
    EXPECT_EQ(reader.seen, "v^v^");

    auto& animator = Touchable<SpriteAnimator>({}, {50, 50}, &button.Owner());
    animator.pressed = {.enabled = true, .scale = 0.8f};
    for (const bool down : {true, false}) {
        Hold(Key::LeftShift, down);
        Seconds(0.2);
        EXPECT_FLOAT_EQ(animator.Owner().LocalScale().x, down ? 0.8f : 1);
    }
}

}  // namespace
}  // namespace vandrel
