/*
 * Drives the pause menu by taps and the back key and checks what it does to time, scenes and
 * stored settings. Each test starts the open world, and most open the menu through StartPaused. Go
 * taps a control and then waits, so the next step meets a settled screen. Effects are read from
 * the systems that own them, such as the time scale, the scene load count and the settings'
 * getters, as well as from the texts on screen.
 */
#include "engine/device/preferences.h"
#include "engine/render/quality.h"
#include "game/core/control_options.h"
#include "game/core/display_settings.h"
#include "game/core/open_world_modes.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/combat_juice.h"
#include "game/dragon/haptics.h"
#include "game/dragon/pause_settings.h"
#include "game/ui/pause_menu.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using State = PauseMenu::State;

class PausePlay : public PlayTest {
protected:
    static State MenuState() { return Find<PauseMenu>()->CurrentState(); }

    void Go(std::string_view control) {
        Tap(control);
        Seconds(0.5);
    }

    void StartPaused() {
        Start("OpenWorld");
        Seconds(0.2);
        Go("Button_Pause");
    }
};

TEST_F(PausePlay, RestartingNeedsConfirmingAndKeepsTheMode) {
    // The mode is picked before the world starts, because the menu's title and the restart both
    // depend on it.
    OpenWorldModes::Select(OpenWorldModes::Mode::Race);
    StartPaused();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Find<PauseMenu>()->titleText->text, "RACE");
    // Counting scene loads tells a real restart from a menu that merely closed.
    const int visit = Scenes::LoadCount();

    // Leave works as a toggle: the first tap locks Restart while its question stands, the second
    // withdraws the question.
    Go("Button_Pause_Leave");
    EXPECT_FALSE(Find<PauseMenu>()->restartButton->interactable);
    Go("Button_Pause_Leave");
    EXPECT_FALSE(Shows("Confirm"));

    Go("Restart");
    // Restart by itself loads nothing; the scene is loaded again only after Confirm.
    EXPECT_EQ(Scenes::LoadCount(), visit);
    Go("Confirm");
    EXPECT_EQ(Scenes::LoadCount(), visit + 1);
    EXPECT_EQ(OpenWorldModes::Current(), OpenWorldModes::Mode::Race);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PausePlay, TheBackKeyOpensAndClosesOneThingAtATime) {
    Start("OpenWorld");
    Seconds(0.2);
    // Presses the key once and reports the state the menu settles in, so each check below covers
    // exactly one press.
    const auto back = [&] {
        Press(Key::Escape);
        Seconds(0.5);
        return MenuState();
    };
    EXPECT_EQ(back(), State::Open);
    Go("Settings");
    // The settings page closes and the menu under it stays open.
    EXPECT_EQ(back(), State::Open);
    EXPECT_FALSE(Shows("Camera sensitivity"));
    Go("Restart");
    // A pending restart question is no layer of its own: one press closes the menu along with it.
    EXPECT_EQ(back(), State::Closed);
    EXPECT_EQ(Time::Scale(), 1);

    // While another holder has stopped time, the back key must not open the menu. Once that hold
    // is released it works again.
    TimeHold someoneElse;
    someoneElse.Stop();
    EXPECT_EQ(back(), State::Closed);
    someoneElse.Release();
    EXPECT_EQ(back(), State::Open);
    // The question left behind by the earlier close must not come back with the menu.
    EXPECT_FALSE(Shows("Confirm"));
}

TEST_F(PausePlay, EachSwitchFlipsItsOwnSetting) {
    // The label does double duty: "Shake" taps the control "Shake Button" and expects the text
    // "Shake" with ON or OFF on the line below.
    const std::pair<std::string, bool (*)()> switches[]{
        {"Tilt steer", ControlOptions::Tilt},
        {"Invert Y", ControlOptions::InvertY},
        {"Left-handed", ControlOptions::LeftHanded},
        {"Vibration", Haptics::Enabled},
        {"Shake", CameraShake::Enabled},
        {"Battery saver", DisplaySettings::BatterySaver},
        {"Hit-stop", CombatJuice::HitStopEnabled},
        {"Damage numbers", CombatJuice::NumbersEnabled},
        {"Large text", ControlOptions::LargeText},
        {"Colorblind", ControlOptions::Colorblind},
        {"One-thumb", ControlOptions::OneThumb},
    };
    StartPaused();
    Go("Settings");
    EXPECT_EQ(ClippedTexts(), std::vector<std::string>{});
    EXPECT_TRUE(Shows("Ice: locked"));
    for (const auto& [name, isOn] : switches) {
        // Comparing with the value before the tap keeps the test independent of the defaults.
        const bool before = isOn();
        Tap(name + " Button");
        EXPECT_NE(isOn(), before) << name;
        EXPECT_TRUE(Shows(name + (before ? "\nOFF" : "\nON"))) << name;
    }
}

TEST_F(PausePlay, SlidersAndQualityOutliveAKill) {
    EarlierRun(
        [&] {
            StartPaused();
            Go("Settings");
            // A tap lands on the middle of a slider, which puts music at 0.5 and camera
            // sensitivity at 1.2 times the default.
            for (const char* control : {"Music Slider", "Camera sensitivity Slider", "Low", "60 FPS", "Done"})
                Tap(control);
        },
        Ending::Killed);

    StartPaused();
    EXPECT_NEAR(GameManager::Instance()->GetVolumes().music, 0.5f, 0.02f);
    // A freshly constructed camera supplies the default speed, so the quotient is the sensitivity
    // factor alone.
    EXPECT_NEAR(Find<OrbitCamera>()->horizontal.maxSpeed / OrbitCamera().horizontal.maxSpeed, 1.2f, 0.03f);
    EXPECT_EQ(Quality::Level(), Quality::kLow);
    EXPECT_EQ(DisplaySettings::Fps(), 60);
}

TEST_F(PausePlay, ThePhotoButtonHandsOverTheScreenAndOpensNoSettings) {
    StartPaused();
    std::string container;
    // Connected after the menu exists, since the menu serves as the connection's owner. The
    // handler only notes which object was handed over.
    PauseSettings::PhotoWanted().Connect(Find<PauseMenu>(), [&](Object* given) { container = given->Name(); });
    Go("Photo");
    EXPECT_EQ(container, "Container");
    EXPECT_FALSE(Shows("Camera sensitivity"));
}

}  // namespace
}  // namespace vandrel
