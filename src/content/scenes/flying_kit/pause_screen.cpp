/*
 * Builds the pause menu on its own canvas and connects it to a pause button that already exists
 * elsewhere. The helpers create the backdrop, the header and a row of buttons, and store what
 * PauseMenu needs in its fields. Presses go to PauseMenu's methods, but restarting and leaving
 * take two steps: the first button reports to the menu, and a separate confirm button runs the
 * function that loads a scene.
 */
#include "content/scenes/flying_kit/pause_screen.h"

#include "content/art/ui/theme.h"
#include "engine/scene/scene.h"
#include "game/core/game_audio.h"
#include "game/core/open_world_modes.h"
#include "game/dragon/pause_settings.h"

namespace vandrel {
namespace {

/// Smaller than the menus', so that the popup is large under a thumb.
constexpr Vec2 kScreenSize{1600, 900};
/// Above the HUD, and below its popups.
constexpr int kSortOrder = 50;

// `name` goes into the object's name and `label` is what the player reads: "Leave" is captioned
// "Main menu". The click sound is wired here, and callers add their own action to the same event.
Button& AddButton(UiNode row, const std::string& name, const std::string& label, std::string_view face,
                  SpritePtr icon) {
    Image& image = UiKit::Img(row, "Button_Pause_" + name, FindSprite(face));
    image.catchesPointer = true;
    RectOf(image).size = {176, 176};
    RectOf(UiKit::Icon(image, "Icon", std::move(icon))).Stretch({0.25f, 0.29f}, {0.75f, 0.79f});
    RichLabel& caption = UiKit::Text(image, label, 30, Align::Center);
    // The caption hangs below the round face, outside the button's rectangle, so it has to catch
    // the pointer itself for a tap on the words to count.
    caption.catchesPointer = true;
    RectOf(caption).Place({0.5f, 0}, {0, -30}, {240, 50});

    auto& button = image.Owner().Add<Button>();
    button.targetGraphic = image;
    button.clicked.Wire(GameAudio::Click);
    return button;
}

/// It takes the place of the first button's label.
Button& AddConfirmButton(Button& first, void (*action)()) {
    // As a child of the first button it travels with it, and it takes no slot of its own in the
    // row's layout.
    Button& confirm = UiKit::Btn(first, "Confirm", UiKit::Style::Red, 230, 84, action);
    RectOf(confirm).Place({0.5f, 0}, {0, -40}, RectOf(confirm).size);
    // It starts hidden, so a single press on the first button cannot yet run the action.
    confirm.Owner().SetActive(false);
    return confirm;
}

// The open world is one scene with several modes, so its current mode is selected again before the
// reload. For other scenes the load alone is enough.
void Restart() {
    if (Scenes::Current() == OpenWorldModes::kSceneName) OpenWorldModes::Select(OpenWorldModes::Current());
    Scenes::Load(Scenes::Current());
}

void Leave() { Scenes::Load("MainMenu"); }

Image& AddBackdrop(UiNode container) {
    constexpr float kBeyondCorners = -40;
    Image& backdrop = UiKit::Img(container, "Backdrop", FindSprite("panel_inset"), true);
    // Negative insets push the panel's edges 40 units past the container on all four sides, which
    // keeps its corners out of sight.
    UiKit::Stretch(backdrop, kBeyondCorners, kBeyondCorners, kBeyondCorners, kBeyondCorners);
    // Without this, touches beside the buttons could fall through to the HUD, whose canvas lies
    // underneath.
    backdrop.catchesPointer = true;
    // The transparency sits in a group, apart from the image's own colour, because the menu
    // receives this image together with a disabled colour.
    backdrop.Owner().Add<CanvasGroup>().alpha = 0.88f;
    return backdrop;
}

void AddHeader(PauseMenu& menu, UiNode container) {
    UiRect& header = UiKit::Rect("Header", container).Place({0.5f, 0.75f}, {}, {1000, 240});
    const auto addLine = [&](const char* name, const char* text, float y) -> RichLabel& {
        RichLabel& label = UiKit::Text(header, text, UiKit::Heading, Align::Center);
        label.Owner().SetName(name);
        RectOf(label).Place({0.5f, 0.5f}, {0, y}, {1000, 60});
        return label;
    };
    addLine("Text_Pause", "Paused", 70);
    RichLabel& title = addLine("Level_title", "", 0);
    UiKit::UseTitleFont(title);
    menu.titleText = title;
    menu.descriptionText = addLine("Level_description", "", -70);
}

/// Returns the one that resumes.
Button& AddButtons(PauseMenu& menu, UiNode container) {
    // Four faces of 176 with three gaps of 60 take 884 of the 1200 units. A fifth button would
    // need 1120 and still fit; a sixth would not.
    UiRect& row = UiKit::Rect("Buttons", container).Place({0.5f, 0.45f}, {}, {1200, 200});
    auto& layout = row.Owner().Add<StackLayout>();
    layout.direction = StackLayout::Direction::Horizontal;
    layout.childAlign = Align::Center;
    layout.spacing = 60;

    const UiTheme& theme = *StandardTheme();
    Button& resume = AddButton(row, "Resume", "Resume", "button_round_green", theme.iconContinue);
    resume.clicked.Wire(&menu, &PauseMenu::Resume);

    menu.restartButton = AddButton(row, "Restart", "Restart", "button_round_blue", theme.iconRestart);
    menu.restartButton->clicked.Wire(&menu, &PauseMenu::RestartPressed);
    menu.restartConfirmButton = AddConfirmButton(*menu.restartButton, Restart);

    AddButton(row, "Settings", "Settings", "button_round_purple", theme.iconSettings);

    menu.levelSelectButton = AddButton(row, "Leave", "Main menu", "button_round_red", theme.iconHome);
    menu.levelSelectButton->clicked.Wire(&menu, &PauseMenu::LevelSelectPressed);
    menu.levelSelectConfirmButton = AddConfirmButton(*menu.levelSelectButton, Leave);
    return resume;
}

}  // namespace

PauseMenu& AddPauseScreen(Button& pauseButton) {
    Object& root = Canvas::Create("Pause Menu", kScreenSize, kSortOrder).Owner();
    auto& menu = root.Add<PauseMenu>();
    root.Add<PauseSettings>().theme = StandardTheme();
    // The screen is a child of the root, so it can be switched off while PauseMenu and PauseKey on
    // the root stay active.
    menu.PauseMenuScreen = UiKit::Rect("Pause Screen", root).Stretch().Owner();

    UiRect& container = UiKit::Rect("Container", menu.PauseMenuScreen).Stretch();
    menu.topPanel = AddBackdrop(container);
    menu.topPanelDisabledColor = {0.4f, 0.4f, 0.4f};
    AddHeader(menu, container);

    auto& key = root.Add<PauseKey>();
    // PauseKey gets both the resume and the pause button, so that one key can serve for closing as
    // well as opening.
    key.resumeButton = AddButtons(menu, container);
    key.pauseButton = pauseButton;
    pauseButton.clicked.Wire(&menu, &PauseMenu::Pause);
    return menu;
}

}  // namespace vandrel
