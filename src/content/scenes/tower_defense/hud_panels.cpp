/*
 * Builds the parts of the HUD that come and go: the selected tower's panel, the description of a
 * tower being placed, the buttons beside a ghost, and the end screen. Shared helpers make the
 * card, its heading and its figures, and each panel adds what it alone shows. The labels are
 * created empty and stored in the display components, which supply the text. Buttons are wired
 * straight to methods of the panel, the GameUI, the touch input or the end screen, so these must
 * exist when the panels are built.
 */
#include "content/scenes/tower_defense/hud.h"
#include "content/scenes/tower_defense/parts.h"
#include "engine/scene/assets.h"
#include "game/levels/towerdefense/hud/end_game_screen.h"
#include "game/levels/towerdefense/hud/tower_panels.h"

namespace vandrel::TowerDefense {
namespace {

using UiKit::Style;

constexpr float kPanelWidth = 440;

Image& AddCard(Object& layer, float height) {
    Image& card = UiKit::Img(layer, "Card", FindSprite("panel_dark"), true);
    // The card takes presses on its empty areas too, so that they do not go through to what lies
    // behind it.
    card.catchesPointer = true;
    RectOf(card).size = {kPanelWidth, height};
    return card;
}

/// A figure with an icon to its left.
RichLabel& AddFigure(UiNode card, std::string_view icon, Vec2 position) {
    // `position` lies between the two: the icon, 40 wide, ends 24 to its left, and the text,
    // aligned left in a box of 88, starts 20 to its left, which leaves a gap of 4.
    AddIcon(card, icon, position - Vec2(44, 0), 40);
    RichLabel& label = AddLabel(card, "", 27, position + Vec2(24, 0), 88);
    label.align = Align::Left;
    return label;
}

/// The name and the description at the top of a card.
TowerUI& AddTowerUI(Object& layer, Image& card) {
    // Labels are placed from the card's middle, so the name needs half the height: on a card of
    // 450 it goes to 225 - 48 = 177. AddCard must have set the size by now. The description hangs
    // from the top edge and needs no such sum.
    const float top = RectOf(card).size.y / 2;
    auto& display = layer.Add<TowerInfoDisplay>();
    RichLabel& name = AddLabel(card, "", 42, {0, top - 48}, kPanelWidth - 100, UiTheme::Pick(&UiTheme::titleColor));
    UiKit::UseTitleFont(name);
    display.towerName = name;
    display.description = UiKit::Text(card, "", 25, Align::Center);
    UiKit::Place(display.description, 0.5f, 1, 0, -110, kPanelWidth - 50, 68);
    auto& panel = layer.Add<TowerUI>();
    panel.towerInfoDisplay = display;
    return panel;
}

/// A button with a caption, and the label for its price.
std::pair<Button&, RichLabel&> AddPriceButton(UiNode card, const char* caption, Style style, float y) {
    Button& button = UiKit::Btn(card, caption, style, kPanelWidth - 56, 80, {});
    UiKit::Place(button, 0.5f, 0, 0, y, kPanelWidth - 56, 80);
    // The caption moves left to make room for the price at 120 right of the middle. It is looked
    // up before AddFigure puts a second label on the button.
    RectOf(*button.Owner().GetBelow<TextLabel>()).position.x -= 60;
    return {button, AddFigure(button, "icon_coin", {120, 4})};
}

void AddSelectionPanel(Object& hud, GameUI& ui) {
    Object& layer = AddLayer(hud, "Tower Panel");
    Image& card = AddCard(layer, 450);
    // Beside the tower, not over it.
    RectOf(card).pivot = {-0.18f, 0.4f};
    // The pivot lies outside the card: 0.18 * 440 puts the left edge about 79 to the right of the
    // panel's position, and 0.4 * 450 puts 180 of the height below it and 270 above.
    TowerUI& panel = AddTowerUI(layer, card);
    // TowerUI gets the card's rectangle, not the layer's, because the layer fills the whole HUD
    // and it is the card that has a place beside the tower.
    panel.panelRect = RectOf(card);
    TowerInfoDisplay& display = *panel.towerInfoDisplay;
    display.level = AddFigure(card, "icon_star", {-125, 52});
    display.dps = AddFigure(card, "icon_swords", {-15, 52});
    display.health = AddFigure(card, "icon_heart", {128, 52});
    panel.upgradeDescription = AddLabel(card, "", 23, {0, 2}, kPanelWidth - 50, UiTheme::Pick(&UiTheme::goodColor));

    // The price labels go to the display, while the buttons go to the panel. The two buttons are
    // 90 apart and 80 high, so 10 remains between them.
    const auto [upgrade, cost] = AddPriceButton(card, "UPGRADE", Style::Green, 158);
    upgrade.clicked.Wire(&panel, &TowerUI::UpgradeButtonClick);
    // Too dear for now, but still to be read.
    upgrade.colors.disabled = {0.78f, 0.74f, 0.8f};
    panel.upgradeButton = upgrade;
    display.upgradeCost = cost;
    const auto [sell, price] = AddPriceButton(card, "SELL", Style::Red, 68);
    sell.clicked.Wire(&panel, &TowerUI::SellButtonClick);
    panel.sellButton = sell;
    display.sellPrice = price;

    Button& close = AddRoundButton(card, "Close", "red", "close", 68);
    UiKit::Place(close, 1, 1, -12, -12, 68, 70);
    close.clicked.Wire(&ui, &GameUI::DeselectTower);
}

void AddBuildPanel(Object& hud, GameUI& ui) {
    constexpr float kShown = 20;
    // This is -460, which puts the right edge of the card, 440 wide, at -20, just outside the left
    // of the screen.
    constexpr float kHidden = -kPanelWidth - kShown;
    Object& layer = AddLayer(hud, "Build Panel");
    Image& card = AddCard(layer, 216);
    UiRect& rect = RectOf(card).Pin({0, 0}, {kHidden, 16}, RectOf(card).size);
    TowerInfoDisplay& display = *AddTowerUI(layer, card).towerInfoDisplay;
    display.dps = AddFigure(card, "icon_swords", {-70, -66});
    display.dimensions = AddFigure(card, "icon_map", {90, -66});

    auto& panel = layer.Add<BuildInfoUI>();
    // Makes a clip's pose: it moves the card from one x to the other, slow at both ends. Halfway
    // from -460 to 20 it stands at -220. The inner function copies the Ref and both ends, since it
    // is kept in the clip after this function has returned.
    const auto slide = [rect = Ref(rect)](float from, float to) {
        return [=](float progress) { rect->position.x = Lerp(from, to, SmoothStep(progress)); };
    };
    // The clips are stored under the names that the panel itself holds, and each reports its end
    // to the panel through ShowEnd or HideEnd.
    panel.anim = layer.Add<AnimationPlayer>();
    panel.anim->clips[panel.showClipName] = {.pose = slide(kHidden, kShown),
                                             .onEnd = [panel = Ref(panel)] { panel->ShowEnd(); }};
    // The card is blanked as soon as it is dismissed, and must be out of sight before a selection fills it again.
    panel.anim->clips[panel.hideClipName] = {.pose = slide(kHidden, kHidden),
                                             .onEnd = [panel = Ref(panel)] { panel->HideEnd(); }};
    ui.buildInfoUI = panel;
}

// Builds one of two rows with the same layout, for a ghost that can stand where it is and for one
// that cannot. In the second the confirm button is grey and does not react, while cancel works in
// both.
MovingCanvas& AddGhostPanel(Object& hud, TowerDefenseTouchInput& touch, bool valid) {
    constexpr float kButton = 96;
    UiRect& rect = UiKit::Rect(valid ? "Confirmation Buttons" : "Invalid Buttons", hud);
    // The buttons are 96 wide and centred 60 to either side, so they leave 24 between them and end
    // at 108, exactly half of the row's 216.
    rect.size = {2 * kButton + 24, kButton};
    rect.Owner().Add<Canvas>();
    auto& panel = rect.Owner().Add<MovingCanvas>();
    panel.content = rect;
    panel.offset = {0, -100};

    Button& confirm = AddRoundButton(rect, "Confirm", valid ? "green" : "gray", "check", kButton);
    RectOf(confirm).position.x = 60;
    confirm.interactable = valid;
    confirm.clicked.Wire(&touch, &TowerDefenseTouchInput::OnTowerPlacementConfirmation);
    Button& cancel = AddRoundButton(rect, "Cancel", "red", "close", kButton);
    RectOf(cancel).position.x = -60;
    cancel.clicked.Wire(&touch, &TowerDefenseTouchInput::Cancel);
    return panel;
}

// Adds three empty stars from left to right, and that is also their order in the list. The middle
// one is larger and higher: 200 wide at a height of 125, against 160 at 95 for the outer two,
// which stand 190 to either side.
ScorePanel& AddStars(UiRect& panel) {
    auto& score = panel.Owner().Add<ScorePanel>();
    score.achievedStarSprite = FindSprite("icon_star");
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        score.starImages.push_back(
            AddIcon(panel, "icon_star_empty", {side * 190, side == 0 ? 125 : 95}, side == 0 ? 200 : 160));
    }
    return score;
}

}  // namespace

void AddTowerPanels(Object& hud, GameUI& ui) {
    AddSelectionPanel(hud, ui);
    AddBuildPanel(hud, ui);
}

void AddGhostPanels(Object& hud, TowerDefenseTouchInput& touch) {
    touch.confirmationButtons = AddGhostPanel(hud, touch, true);
    touch.invalidButtons = AddGhostPanel(hud, touch, false);
}

void AddEndScreen(Object& hud) {
    Object& layer = AddLayer(hud, "End Screen");
    auto& screen = layer.Add<EndGameScreen>();
    // This is the canvas that AddLayer put on the layer, by which the whole end screen can be
    // shown or hidden at once.
    screen.endGameCanvas = layer.Get<Canvas>();
    screen.background = UiKit::Img(layer, "Background", nullptr);
    // Stretched over the whole layer, the background takes every press that misses the buttons, so
    // the HUD below cannot be used while the result is shown.
    screen.background->catchesPointer = true;
    UiKit::Stretch(screen.background);
    screen.winBackgroundColor = Color::Hex(0x1a0f38, 0.6f);
    screen.loseBackgroundColor = Color::Hex(0x3a0812, 0.7f);
    screen.audioSource = AddSound(layer, "victory", 0.8f);
    screen.victorySound = Assets<AudioClip>::Find("victory");
    screen.defeatSound = Assets<AudioClip>::Find("defeat");

    UiRect& panel = UiKit::Panel(layer, "Result", 900, 660, "THE RAID IS OVER");
    screen.scorePanel = AddStars(panel);
    RichLabel& message = AddLabel(panel, "", 54, {0, -60}, 780, UiTheme::Pick(&UiTheme::titleColor));
    UiKit::UseTitleFont(message);
    screen.endGameMessageText = message;

    // The row is 820 wide and holds three buttons of 256 with two gaps of 20, which is 808 in all.
    // A fourth button or a longer caption's width would need more room.
    UiRect& buttons = UiKit::Place(UiKit::Rect("Buttons", panel), 0.5f, 0, 0, 125, 820, 110);
    auto& row = buttons.Owner().Add<StackLayout>();
    row.direction = StackLayout::Direction::Horizontal;
    row.spacing = 20;
    row.childAlign = Align::Center;
    // Takes the method to call as a pointer to a member of EndGameScreen, so each button needs one
    // line. It returns the button because the screen keeps hold of NEXT; the other two are only
    // wired.
    const auto add = [&](const char* caption, Style style, const char* icon,
                         void (EndGameScreen::*action)()) -> Button& {
        Button& button = UiKit::Btn(buttons, caption, style, 256, 104, {}, FindSprite(icon));
        button.clicked.Wire(&screen, action);
        return button;
    };
    add("MENU", Style::Blue, "icon_white_home", &EndGameScreen::GoToMainMenu);
    add("REPLAY", Style::Yellow, "icon_white_restart", &EndGameScreen::RestartLevel);
    screen.nextLevelButton = add("NEXT", Style::Green, "icon_white_arrow_next", &EndGameScreen::GoToNextLevel);
}

}  // namespace vandrel::TowerDefense
