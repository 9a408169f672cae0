/*
 * Builds the settings panel, nine rows of sliders, switches and choice buttons stacked in the
 * order of an enum. Helpers lay out a row, a slider or a button, and a toggle is described by a
 * text, a getter and a setter, so that redrawing reads the setting itself instead of a copy.
 * Slider changes take effect at once, while the preferences are saved when the panel closes. The
 * finished panel stays hidden until the code that opens it shows it.
 */
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/render/quality.h"
#include "game/core/control_options.h"
#include "game/core/display_settings.h"
#include "game/core/global_defines.h"
#include "game/core/loc.h"
#include "game/dragon/camera_shake.h"
#include "game/dragon/combat_juice.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/dragon/haptics.h"
#include "game/dragon/pause_settings.h"
#include "game/progress/dragon_abilities.h"
#include "game/ui/open_world_sfx.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

using UiKit::Style;

constexpr Vec2 kPanelSize{1240, 1350};
constexpr Vec2 kSlotSize{214, 80};
constexpr Range kSensitivity{0.4f, 2};

/// From the top.
enum class Row { Effects, Music, Sensitivity, Graphics, Controls, Feel, Display, Combat, Access };

Object& AddRow(UiRect& popup, Row row, std::string title) {
    // The enum's value is the row's position, so inserting a row moves all later ones down. Rows
    // are 96 high and 108 apart, which leaves gaps of 12: Effects lies at -165 and Access, with
    // value 8, at -1029.
    Image& back = UiKit::Row(popup, 0.5f, 1, 0, -165 - 108.0f * static_cast<int>(row), 1080, 96);
    UiKit::RowText(back, std::move(title), UiKit::Body, UiTheme::Pick(&UiTheme::textColor), 34, 700, Align::Left).bold =
        true;
    return back.Owner();
}

void AddSlider(UiRect& popup, Row row, const std::string& title, Range range, float value,
               std::function<void(float)> onChange) {
    Slider& slider =
        UiKit::MakeSlider(AddRow(popup, row, title), 560, 30, range.min, range.max, value, std::move(onChange));
    slider.Owner().SetName(title + " Slider");
    RectOf(slider).Pin({1, 0.5f}, {-60, 0}, RectOf(slider).size);
}

/// Slots run from 0 on the left to 2 at the row's right edge.
Button& AddButton(Object& row, int slot, std::string text) {
    // The last argument is the distance from the right edge: 468, 244 and 20 for slots 0, 1 and 2.
    // With buttons 214 wide, that leaves gaps of 10.
    Button& button = UiKit::RowButton(row, std::move(text), Style::Gray, kSlotSize.x, kSlotSize.y, {}, nullptr,
                                      (2 - slot) * 224 + 20);
    RichLabel& label = *button.Owner().GetBelow<RichLabel>(Inactive::Include);
    label.wrap = true;
    // Relies on the row button's label having an auto-size range already.
    label.autoSize->min = 16;
    label.lineSpacing = 0.85f;
    return button;
}

// The text is kept as a bare pointer for later redraws, so it must outlive the button, as a string
// literal does. The getter and setter are plain functions, so the handlers hold no other state.
void AddToggle(Object& row, int slot, const char* text, bool (*isOn)(), void (*set)(bool)) {
    Button& button = AddButton(row, slot, text);
    const auto refresh = [target = Ref(button), text, isOn] {
        UiKit::SetLabel(*target, Format("{0}\n<size=80%>{1}</size>", Loc::T(text), Loc::T(isOn() ? "ON" : "OFF")));
        UiKit::SetStyle(*target, isOn() ? Style::Green : Style::Gray);
    };
    refresh();
    button.clicked.Connect([refresh, isOn, set] {
        set(!isOn());
        // Asks the getter again instead of assuming the flip worked, so the label shows the state
        // that is really in force.
        refresh();
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    });
}

void SetVibration(bool on) {
    Haptics::SetEnabled(on);
    // A sample for the player to feel. It must follow the switching on, because a pulse is dropped
    // while vibration is disabled.
    if (on) Haptics::Pulse(40);
}

void SetShake(bool on) {
    CameraShake::SetEnabled(on);
    if (on) CameraShake::Shake(0.3f, 0.4f);
}

void RefreshBreath(Button& button) {
    const bool unlocked = DragonAbilities::IceBreathUnlocked();
    const bool ice = DragonAbilities::IceBreath();
    // While ice is locked the button takes no presses, so the click handler needs no check of its
    // own. The label and colour test the lock first too, before looking at the chosen breath.
    button.interactable = unlocked;
    UiKit::SetLabel(button, !unlocked ? "Ice: locked" : ice ? "Breath: Ice" : "Breath: Fire");
    UiKit::SetStyle(button, !unlocked ? Style::Gray : ice ? Style::Blue : Style::Red);
}

void AddFeelRow(UiRect& popup) {
    Object& row = AddRow(popup, Row::Feel, "Feel");
    AddToggle(row, 0, "Vibration", Haptics::Enabled, SetVibration);
    AddToggle(row, 1, "Shake", CameraShake::Enabled, SetShake);
    Button& breath = AddButton(row, 2, "Breath");
    RefreshBreath(breath);
    breath.clicked.Connect([button = Ref(breath)] {
        DragonAbilities::SetIceBreath(!DragonAbilities::IceBreath());
        // Lets the dragon in the scene take up the choice at once. Without an applier only the
        // setting changes.
        if (DragonUpgradeApplier* applier = DragonUpgradeApplier::Current()) applier->RefreshAbilities();
        RefreshBreath(*button);
    });
}

void AddDisplayRow(UiRect& popup) {
    // Static, so that the handlers can still read it after this function has returned.
    static constexpr std::array kRates{30, 60};
    Object& row = AddRow(popup, Row::Display, "Display");
    const std::array<Ref<Button>, kRates.size()> buttons{AddButton(row, 0, "30 FPS"), AddButton(row, 1, "60 FPS")};
    // Redraws both buttons, since choosing one must also clear the other. The references are
    // copied into the handler, as the local array is gone by the time of a click.
    const auto refresh = [buttons] {
        for (std::size_t i = 0; i < kRates.size(); ++i)
            UiKit::SetStyle(*buttons[i], kRates[i] == DisplaySettings::Fps() ? Style::Yellow : Style::Gray);
    };
    refresh();
    for (std::size_t i = 0; i < kRates.size(); ++i) {
        buttons[i]->clicked.Connect([refresh, rate = kRates[i]] {
            DisplaySettings::SetFps(rate);
            refresh();
        });
    }
    AddToggle(row, 2, "Battery saver", DisplaySettings::BatterySaver, DisplaySettings::SetBatterySaver);
}

void AddSwitchRows(UiRect& popup) {
    Object& controls = AddRow(popup, Row::Controls, "Controls");
    AddToggle(controls, 0, "Tilt steer", ControlOptions::Tilt, ControlOptions::SetTilt);
    AddToggle(controls, 1, "Invert Y", ControlOptions::InvertY, ControlOptions::SetInvertY);
    AddToggle(controls, 2, "Left-handed", ControlOptions::LeftHanded, ControlOptions::SetLeftHanded);

    AddFeelRow(popup);
    AddDisplayRow(popup);

    Object& combat = AddRow(popup, Row::Combat, "Combat");
    // Starting at slot 1 keeps the two switches against the right edge and leaves the free slot
    // beside the title.
    AddToggle(combat, 1, "Hit-stop", CombatJuice::HitStopEnabled, CombatJuice::SetHitStopEnabled);
    AddToggle(combat, 2, "Damage numbers", CombatJuice::NumbersEnabled, CombatJuice::SetNumbersEnabled);

    Object& access = AddRow(popup, Row::Access, "Access");
    AddToggle(access, 0, "Large text", ControlOptions::LargeText, ControlOptions::SetLargeText);
    AddToggle(access, 1, "Colorblind", ControlOptions::Colorblind, ControlOptions::SetColorblind);
    AddToggle(access, 2, "One-thumb", ControlOptions::OneThumb, ControlOptions::SetOneThumb);
}

}  // namespace

void PauseSettings::Build() {
    if (!pauseContainer) return;
    // Made current again before anything is built, because the colours below are picked from the
    // current theme.
    UiTheme::SetCurrent(theme);
    // The panel becomes a sibling of the pause container, not its child. Opening the settings
    // hides the container and would hide the panel along with it.
    Object& screen = *pauseContainer->Parent();
    UiRect& popup = UiKit::Popup(screen, "Settings Panel", kPanelSize.x, kPanelSize.y, "Settings");
    panel = popup.Owner().Parent();
    panel->SetActive(false);
    const Vec2 room = RectOf(screen).ResolvedSize() * 0.95f;
    // Shrinks to fit but never grows. On a screen of 1920 by 1080, the 95 percent left is 1824 by
    // 1026; the height allows 0.74 and the width 1.47, so about 0.74 is used.
    popup.Owner().SetLocalScale(std::min({1.0f, room.y / 1390, room.x / kPanelSize.x}));

    // Must come before the slider rows, which take their starting positions from this copy.
    // Without a manager the copy keeps the values it has.
    if (const GameManager* manager = GameManager::Instance()) volumes = manager->GetVolumes();
    AddSliderRows(popup);
    AddQualityRow(popup);
    AddSwitchRows(popup);

    Button& done = UiKit::Btn(popup, "Done", Style::Green, 330, 100, [self = Ref(this)] { self->Close(); });
    UiKit::Place(done, 0.5f, 0, 0, 85, 330, 100);
    auto& backKey = done.Owner().Add<KeyShortcut>();
    backKey.keys = {Key::Escape};
    // The panel is open while the game is paused, so the shortcut must work then too.
    backKey.whilePaused = true;
}

void PauseSettings::AddSliderRows(UiRect& popup) {
    const Ref self(this);
    AddSlider(popup, Row::Effects, "Sound effects", {0, 1}, volumes.sfx,
              [self](float value) { self->SetVolume(&Volumes::sfx, GlobalDefines::KEY_SOUND, value); });
    AddSlider(popup, Row::Music, "Music", {0, 1}, volumes.music,
              [self](float value) { self->SetVolume(&Volumes::music, GlobalDefines::KEY_MUSIC, value); });
    // Starts from the stored multiplier, with the same default of 1 that is used when the scene
    // begins, so the handle agrees with the camera.
    AddSlider(popup, Row::Sensitivity, "Camera sensitivity", kSensitivity, Preferences::GetFloat(SensitivityKey, 1),
              [self](float value) {
                  Preferences::SetFloat(SensitivityKey, value);
                  self->ApplySensitivity(value);
              });
}

// The member pointer lets one method serve both sliders. Only the chosen channel changes in the
// copy, but the whole set is handed to the manager, so the other channel keeps its edited value.
void PauseSettings::SetVolume(float Volumes::*channel, const char* key, float volume) {
    volumes.*channel = volume;
    if (GameManager* manager = GameManager::Instance()) manager->SetVolumes(volumes, false);
    Preferences::SetFloat(key, volume);
}

void PauseSettings::AddQualityRow(UiRect& popup) {
    static_assert(Quality::kLevelCount == 3, "A row has room for three buttons");
    Object& row = AddRow(popup, Row::Graphics, "Graphics");
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        // The level doubles as the slot, so the levels run from left to right.
        Button& button = AddButton(row, level, std::string(Quality::Name(level)));
        button.clicked.Connect(this, [this, level] {
            ApplyQuality(level, true);
            RefreshQuality();
        });
        // Appended in order of level, because the refresh uses a button's index as its level.
        qualityButtons.emplace_back(button);
    }
}

void PauseSettings::RefreshQuality() {
    // Marks the level in force, which may differ from the one asked for, since setting it clamps.
    for (int level = 0; level < std::ssize(qualityButtons); ++level)
        UiKit::SetStyle(*qualityButtons[level], level == Quality::Level() ? Style::Yellow : Style::Gray);
}

}  // namespace vandrel
