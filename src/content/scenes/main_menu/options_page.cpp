/*
 * Builds the hidden options page as one column of rows: volumes, look sensitivity, graphics,
 * post-processing and language. AddRow makes the common strip with its icon and caption, and the
 * other row helpers put a control on its right side. AddOptionsPage stores the controls in
 * OptionsMenu and wires their changes to its methods. Language goes another way, through a
 * LanguagePicker on the same page and a popup that starts hidden.
 */
#include "content/art/ui/theme.h"
#include "content/art/ui/tones.h"
#include "content/scenes/main_menu/front_pages.h"
#include "engine/render/quality.h"
#include "game/core/loc.h"
#include "game/ui/language_picker.h"
#include "game/ui/ui_polish.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

constexpr Vec2 kRowSize{1160, 92};
constexpr Vec2 kControlSize{380, 76};
constexpr Range kSensitivity{1, 10};

Object& AddRow(UiNode list, const std::string& caption, std::string_view icon) {
    Image& row = UiKit::Row(list, 0, 0, 0, 0, kRowSize.x, kRowSize.y);
    row.Owner().SetName(caption + " Row");
    UiKit::RowText(row, caption, 34, kWhite, 112, 640, Align::Left).autoSize = Range{22, 34};
    RectOf(AddPicture(row, "IconOn", icon, OptionsPolish::IconColor)).Place({0, 0.5f}, {60, 2}, {54, 54});
    return row.Owner();
}

Slider& AddSliderRow(UiNode list, const std::string& caption, const std::string& icon, Range range) {
    Object& row = AddRow(list, caption, icon);
    // The second icon is cloned once the first is in place, so both lie on the same spot. Its
    // sprite name is derived: a row with "icon_white_sound" also needs a sprite called
    // "icon_white_sound_off".
    Object& mutedIcon = row.FindChild("IconOn")->Clone(&row);
    mutedIcon.SetName("IconOff");
    mutedIcon.Get<Image>()->sprite = FindSprite(icon + "_off");

    Slider& slider = UiKit::MakeSlider(row, 520, 34, range.min, range.max, range.max, {});
    slider.Owner().SetName(caption + " Slider");
    RectOf(slider).Pin({1, 0.5f}, {-50, 2}, RectOf(slider).size);
    // An empty label to the left of the bar. Centred 62 out and 70 wide, it ends 27 short of the
    // bar.
    RectOf(UiKit::Text(slider, "", 34, Align::Right)).Place({0, 0.5f}, {-62, 0}, {70, 56});
    return slider;
}

Slider& AddVolumeRow(UiNode list, OptionsMenu& options, const std::string& caption, const std::string& icon) {
    Slider& slider = AddSliderRow(list, caption, icon, {0, 1});
    // The master, effects and music sliders run from 0 to 1 and report to the same method, so a
    // change to UpdateVolumes touches all three.
    slider.changed.Wire(&options, &OptionsMenu::UpdateVolumes);
    return slider;
}

Dropdown& AddQualityRow(UiNode list) {
    Image& face = AddPicture(AddRow(list, "Graphics", "icon_white_eye"), "Graphics", "panel_inset");
    RectOf(face).Pin({1, 0.5f}, {-40, 2}, kControlSize - Vec2(0, 8));
    face.catchesPointer = true;
    RectOf(AddPicture(face, "Arrow", "icon_white_arrow_down")).Place({1, 0.5f}, {-40, 0}, {32, 32});

    auto& dropdown = face.Owner().Add<Dropdown>();
    // An option's position in the list is its quality level, so the names must go in from level 0
    // upwards with none left out.
    for (int level = 0; level < Quality::kLevelCount; ++level) dropdown.options.emplace_back(Quality::Name(level));
    dropdown.caption = UiKit::RowText(face, "", 32, kWhite, 60, 60, Align::Center);
    dropdown.targetGraphic = face;
    dropdown.listSprite = FindSprite("panel_dark");
    return dropdown;
}

Toggle& AddPostProcessingRow(UiNode list) {
    Image& box = AddPicture(AddRow(list, "Post-processing", "icon_white_sparkle"), "Post-processing", "panel_inset");
    RectOf(box).Pin({1, 0.5f}, {-40, 2}, {68, 68});
    box.catchesPointer = true;
    auto& toggle = box.Owner().Add<Toggle>();
    toggle.targetGraphic = box;
    toggle.checkMark = AddPicture(box, "Check", "icon_color_check_01_l");
    RectOf(*toggle.checkMark).Stretch();
    return toggle;
}

Object& AddLanguagePopup(Object& page) {
    UiRect& panel = UiKit::Popup(page, "Language Popup", 1080, 860, "Language");
    // Popup returns the inner panel. Its parent is the object to show and hide, so that the whole
    // popup goes and not just the panel.
    Object& popup = *panel.Owner().Parent();
    for (int i = 0; i < std::ssize(LanguagePicker::Flags); ++i) {
        const std::string sprite = std::string(LanguagePicker::kFlagPrefix).append(LanguagePicker::Flags[i]);
        Image& flag = UiKit::Icon(panel, sprite, FindSprite(sprite));
        // Three flags to a row, from the top left: flag 0 lands at (-310, 220), flag 4 in the
        // middle and flag 8 at (310, -220). Nine fill the panel; a tenth would be centred 440
        // below the middle, past the panel's edge at 430. The same index picks the name from
        // Loc::kNames, so both lists must keep one order.
        RectOf(flag).Place({0.5f, 0.5f}, Vec2(i % 3 - 1, 1 - i / 3) * Vec2(310, 220), {180, 132});
        RectOf(UiKit::Text(flag, std::string(Loc::kNames[i]), 28, Align::Center)).Place({0.5f, 0}, {0, -28}, {290, 44});
        MakeButton(flag, {});
    }
    Button& close = UiKit::CloseButton(panel, [target = Ref(popup)] { target->SetActive(false); });
    // Escape does the same as a press on the close button.
    close.Owner().Add<KeyShortcut>().keys = {Key::Escape};
    popup.SetActive(false);
    return popup;
}

void AddLanguageRow(UiNode list, Object& page) {
    // The picker sits on the page and not on the popup, which is switched off until it is opened.
    auto& picker = page.Add<LanguagePicker>();
    picker.theme = StandardTheme();
    picker.languagePopup = AddLanguagePopup(page);
    picker.languageButton = UiKit::RowButton(AddRow(list, "Language", "icon_white_language"), "Language",
                                             UiKit::Style::Blue, kControlSize.x, kControlSize.y, {}, nullptr, 40);
    picker.languageButton->clicked.Wire(&picker, &LanguagePicker::Open);
}

}  // namespace

void AddOptionsPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Options", "Options");
    // Made before the rows, because their sliders are wired to it as they are built.
    auto& options = AddPage<OptionsMenu>(frame.root, frame.wallet);
    frame.root.Add<OptionsPolish>().touchIcon = FindSprite("icon_white_touch");

    UiRect& panel = UiKit::Panel(frame.content, "Settings", 1300, 860, "");
    panel.position = {};
    // Rows stack in the order in which they are added below. Seven rows of 92 with 14 between them
    // take 728 of the panel's 860.
    auto& column = panel.Owner().Add<StackLayout>();
    column.spacing = 14;
    column.childAlign = Align::Center;

    options.masterSlider = AddVolumeRow(panel, options, "Master volume", "icon_white_sound");
    options.sfxSlider = AddVolumeRow(panel, options, "Sound effects", "icon_white_sound");
    options.musicSlider = AddVolumeRow(panel, options, "Music", "icon_white_music");
    options.touchSensitivitySlider = AddSliderRow(panel, "Look Sensitivity", "icon_white_touch", kSensitivity);
    // The sensitivity moves in whole steps from 1 to 10, unlike the volumes, which slide freely.
    options.touchSensitivitySlider->wholeNumbers = true;
    options.touchSensitivitySlider->changed.Wire(&options, &OptionsMenu::LookSensitivity);
    options.quailtyDropDown = AddQualityRow(panel);
    options.quailtyDropDown->changed.Wire(&options, &OptionsMenu::QuailtySettings);
    options.postProcessingSwitch = AddPostProcessingRow(panel);
    options.postProcessingSwitch->changed.Wire(&options, &OptionsMenu::PostProcessingToggle);
    AddLanguageRow(panel, frame.root);
    menu.controller.optionsMenu = options;
}

}  // namespace vandrel
