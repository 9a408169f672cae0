/*
 * Touches the menu, the pause window and the HUD, then checks what shows, which page or scene is
 * current and how fast time runs. Controls are named by their label or by their object, and a wait
 * after a tap lets windows and pages settle. The time scale is shared by the pause window and the
 * world: it is 0 while paused and has to be 1 again after a restart or a return to the menu. The
 * last two tests look at single frames, since a HUD that is missing or half dressed for one frame
 * would slip past a check made after a wait.
 */
#include "engine/gui/gui.h"
#include "game/core/control_options.h"
#include "game/core/open_world_modes.h"
#include "game/levels/missions/thing_monitor.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/hud_styler.h"
#include "game/ui/model_window.h"
#include "game/ui/rewarded_ad_offer.h"
#include "support/menu_play.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

/// The interface as a player meets it: every step below is a touch on what the screen shows.
class InterfacePlay : public MenuPlayTest {};

TEST_F(InterfacePlay, FromTheStartPageToFreeRoamThroughARestartAndBack) {
    GoHome();
    Go("PLAY");
    Tap("FREE ROAM");
    UntilScene("OpenWorld", 5);
    Seconds(0.5);
    // A restart loads the scene of the same name, so the name cannot tell that it happened. The
    // load count can: it must rise by exactly one.
    const int visit = Scenes::LoadCount();

    Go("Button_Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Go("Restart");
    Go("Confirm");
    EXPECT_EQ(Scenes::LoadCount(), visit + 1);
    EXPECT_EQ(OpenWorldModes::Current(), OpenWorldModes::Mode::FreeRoam);
    EXPECT_EQ(Time::Scale(), 1);

    Seconds(0.5);
    Go("Button_Pause");
    Go("Main menu");
    Go("Confirm");
    UntilScene("MainMenu", 5);
    Seconds(0.6);
    EXPECT_EQ(Page(), "Start");
    EXPECT_EQ(Time::Scale(), 1);
    // Coming back lands on the start page, so PLAY is reachable only after START, as on a first
    // launch.
    Go("START");
    EXPECT_TRUE(CanTap("PLAY"));
}

TEST_F(InterfacePlay, AWindowOpenedFromAnothersButtonOverAMenuPageClosesByTaps) {
    GoHome();
    Go("LEVELS");
    Go("Birch Slalom");
    EXPECT_TRUE(Shows("Finish mission 1 to unlock this one."));
    Go("OK");
    EXPECT_FALSE(Shows("Locked"));

    int thanks = 0;
    // The second window is opened from inside the first one's Yes handler, while the first is on
    // its way out. Closing the first must not take the second with it, and both must be gone after
    // "Fine".
    ModelWindowAsset::CreateModelWindow("Buy", "Sure?", "Yes", "No", [&] {
        ModelWindowAsset::CreateModelWindow("Done", "Thanks", "Fine", "Bye", [&] { ++thanks; });
    });
    Seconds(0.6);
    Go("Yes");
    Seconds(0.6);
    EXPECT_TRUE(Shows("Thanks"));
    Go("Fine");
    EXPECT_EQ(thanks, 1);
    EXPECT_FALSE(ModelWindowAsset::IsOpen());
    EXPECT_FALSE(Shows("Thanks"));

    Go("Birch Slalom");
    EXPECT_TRUE(Shows("Locked")) << "the page under the window takes touches again";
}

TEST_F(InterfacePlay, AnOfferOnTheHudPaysOnce) {
    Start("OpenWorld");
    Until(RewardedAdOffer::Ready, 5);
    Until([] { return Find<HudStyler>()->Styled(); }, 0.5, "the HUD");
    int paid = 0;
    ASSERT_TRUE(RewardedAdOffer::Offer("Double coins\n+100 (ad)", 8, [&] { ++paid; }));
    Frames();
    Tap("Ad Offer Button");
    Until([&] { return paid > 0; }, 10, "the reward");
    EXPECT_FALSE(CanTap("Ad Offer Button"));
    // Waits as many seconds as the number given to the offer, so that a late second payment would
    // still be counted.
    Seconds(8);
    EXPECT_EQ(paid, 1);
}

TEST_F(InterfacePlay, AnOfferKeepsToTheRightEdgeAndOffTheControlsOnEveryScreen) {
    Start("OpenWorld");
    Until(RewardedAdOffer::Ready, 5);
    // Three shapes: 16:9, the squarer 4:3 and a long 21:9. The offer is made again after each
    // resize and gets two frames to be laid out for the new size.
    for (const Int2& screen : {Int2(1280, 720), Int2(1024, 768), Int2(1680, 720)}) {
        Resize(screen);
        ASSERT_TRUE(RewardedAdOffer::Offer("Double coins\n+100 (ad)", 8, {}));
        Frames(2);
        const Box2 offer = RectOf(*Find<RewardedAdOffer>()).ScreenBox();
        // The right edge must lie in the last 15% of the width: beyond 1088 on a screen of 1280.
        EXPECT_GT(offer.max.x, 0.85f * static_cast<float>(screen.x)) << screen.x;
        for (const Box2& control : ShownControlBoxes()) {
            EXPECT_FALSE(offer.Overlaps(control)) << screen.x << ": over " << control.min.x << " " << control.min.y;
        }
    }
}

TEST_F(InterfacePlay, TheLeftHandedSwitchMirrorsTheControlsThatStillTakeTouches) {
    Start("OpenWorld");
    Seconds(0.5);
    // Finds the object by name at each call, so it also works after the scene has been loaded
    // again.
    const auto screenX = [](const char* name) { return RectOf(*FindObject(name)).ScreenBox().Center().x; };
    EXPECT_GT(screenX("Button-Fly"), 1080);

    Go("Button_Pause");
    Go("Settings");
    Go("Left-handed Button");
    Go("Done");
    Go("Resume");
    EXPECT_TRUE(ControlOptions::LeftHanded());
    // The mirror image of the first check: on a width of 1280, 1080 is 200 from the right edge, so
    // the mirrored button must be within 200 of the left one. No scene was loaded in between, so
    // the running HUD itself has moved.
    EXPECT_LT(screenX("Button-Fly"), 200);
    EXPECT_GT(screenX("Joystick"), 1000);
    EXPECT_TRUE(CanTap("Button-Fly"));
    EXPECT_TRUE(CanTap("Button_Pause"));
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});

    Start("OpenWorld");
    Seconds(0.5);
    EXPECT_LT(screenX("Button-Fly"), 200) << "the choice is kept";
}

TEST_F(InterfacePlay, ThePlayTimePanelShowsOnlyWhileALevelClockRunsAndKeepsItsPauseButton) {
    // The panel counts as shown when its image is enabled, it has a "Time" child and that child's
    // graphic is visible. The panel object must exist even while hidden, as it is used without a
    // null check.
    const auto panelShown = [] {
        const Object* panel = FindObject("PlayTimeInfo");
        const Object* time = panel->FindChild("Time");
        return panel->Get<Image>()->IsEnabled() && time && Gui::IsVisible(*time->GetBelow<Graphic>());
    };
    Start("OpenWorld");
    Seconds(0.6);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(CanTap("Button_Pause"));

    Start("Level1_01");
    Seconds(0.6);
    EXPECT_TRUE(panelShown());
    Go("Button_Pause");
    ASSERT_EQ(Time::Scale(), 0);
    // Takes the level's clock away while the time scale is 0, so the panel can only hide if its
    // checks do not depend on game time.
    Find<ThingMonitor>()->SetEnabled(false);
    Seconds(0.6);
    EXPECT_FALSE(panelShown()) << "the checks go on while paused";
    EXPECT_TRUE(FindObject("Button_Pause")->IsActiveInTree());
}

// False when the object is absent, has no graphic or is not visible, so it can be asked in the
// middle of a load.
bool Shown(const char* name) {
    const Object* object = FindObject(name);
    const auto* graphic = object ? object->GetBelow<Graphic>() : nullptr;
    return graphic && Gui::IsVisible(*graphic);
}

TEST_F(InterfacePlay, NoSceneShowsAPictureWithoutItsHud) {
    Start();
    // The open world comes twice, first from the start and then again after the other scenes.
    for (const char* scene : {"OpenWorld", "Level1_01", "Tutorial", "OpenWorld"}) {
        Scenes::Load(scene);
        for (int frame = 0; frame < 30; ++frame) {
            Frames();
            // A frame is excused while the picture is held or the former scene is still current.
            // Otherwise the coins or the joystick must be visible.
            EXPECT_TRUE(App::PictureHeld() || Scenes::Current() != scene || Shown("Coins UI") || Shown("Joystick"))
                << scene << " without its HUD on frame " << frame;
        }
        // A picture held for good would satisfy the check above on each frame, so it must be
        // released by the thirtieth.
        EXPECT_FALSE(App::PictureHeld()) << scene;
    }
}

TEST_F(InterfacePlay, TheHudFirstShowsStyledWhenFreeRoamOpensFromTheMenu) {
    GoHome();
    Go("PLAY");
    Tap("FREE ROAM");
    const auto says = [](const char* line) {
        const Object* object = FindObject(line);
        const auto* text = object ? object->GetBelow<TextLabel>() : nullptr;
        return text && Gui::IsVisible(*text);
    };
    int framesShown = 0;
    // Ends after three frames with a HUD, or gives up after 600.
    for (int frame = 0; frame < 600 && framesShown < 3; ++frame) {
        Frames();
        EXPECT_TRUE(App::PictureHeld() || Scenes::Current() != "OpenWorld" || Shown("Coins UI"))
            << "the world without its HUD on frame " << frame;
        // Frames before the HUD appears are passed over. As soon as one of the two parts shows,
        // both have to exist and be dressed, because the lines below use them without a null
        // check.
        if (!Shown("Button-Run") && !Shown("Coins UI")) continue;
        ++framesShown;
        EXPECT_TRUE(FindObject("Button-Run")->FindChild("Bg")) << "a bare button on frame " << frame;
        EXPECT_TRUE(FindObject("Coins UI")->FindChild("Coin Icon")) << "a bare counter on frame " << frame;
        EXPECT_TRUE(FindObject("Slider_Blue")->FindChild("Bar Label")) << "an unlabelled bar on frame " << frame;
        // The backdrop is required only while the guide line is visible.
        EXPECT_TRUE(!says("Guide UI") || FindObject("Guide UI")->FindChild("Backdrop"))
            << "a line without its panel on frame " << frame;
    }
    // Without this the test would pass when no frame had been checked at all.
    EXPECT_EQ(framesShown, 3) << "the HUD never showed";
}

}  // namespace
}  // namespace vandrel
