/*
 * Lays out the tower defence HUD on a 1920 by 1080 canvas and connects it to the level and the
 * player's input. BuildHud creates the canvas and passes its object to one function after another,
 * each of which adds a piece below it. From then on events drive the display: the level's state
 * shows and hides the sidebar and the start button, and the GameUI's state lights the cards. The
 * small helpers for layers, labels, icons and round buttons also serve the panels in
 * hud_panels.cpp.
 */
#include "content/scenes/tower_defense/hud.h"

#include "content/scenes/flying_kit/pause_screen.h"
#include "content/scenes/tower_defense/parts.h"
#include "game/levels/towerdefense/hud/end_game_screen.h"
#include "game/levels/towerdefense/hud/read_outs.h"
#include "game/levels/towerdefense/hud/tower_panels.h"

namespace vandrel::TowerDefense {
namespace {

constexpr Vec2 kCardSize{136, 150};
constexpr float kCardGap = 12;

/// A pill in the top row, with an icon on its left end.
RichLabel& AddCounter(Object& hud, std::string name, std::string_view icon, float x) {
    Image& pill = UiKit::Img(hud, std::move(name), FindSprite("hud_pill"), true);
    RectOf(pill).Pin({0, 1}, {x, -28}, {220, 78});
    // The icon is 92 wide and centred 84 left of the middle, so it reaches 130 out and overhangs
    // the end of the pill, at 110, by 20.
    AddIcon(pill, icon, {-84, 2}, 92);
    return AddLabel(pill, "", 42, {26, 0}, 130);
}

// The counter has a layer, and so a canvas, of its own, and its WaveUI sits on that layer with the
// number and the bar to update.
void AddWaveCounter(Object& hud) {
    Object& layer = AddLayer(hud, "Waves");
    Image& pill = UiKit::Img(layer, "Pill", FindSprite("hud_pill"), true);
    RectOf(pill).Pin({0.5f, 1}, {0, -28}, {380, 78});
    AddIcon(pill, "icon_dragon", {-164, 2}, 92);
    UiKit::Place(UiKit::Img(pill, "Track", FindSprite("slider_frame"), true), 0.5f, 0.5f, 72, 0, 184, 30);
    Image& fill = UiKit::Img(pill, "Fill", FindSprite("hud_bar_fill"));
    // The bar is 12 smaller than its track both ways, 172 by 18 in 184 by 30, which leaves a rim
    // of 6 all round.
    UiKit::Place(fill, 0.5f, 0.5f, 72, 0, 172, 18);
    fill.mode = Image::Mode::Filled;
    fill.color = {1.4f, 0.95f, 0.3f};
    auto& waves = layer.Add<WaveUI>();
    waves.display = AddLabel(pill, "", 40, {-70, 0}, 90);
    waves.waveFillImage = fill;
}

// Builds the one card from which the sidebar's cards are made. Its icon, text and price are
// placeholders until a tower is known.
TowerSpawnButton& BuildCardTemplate() {
    Object& card = Object::CreateTemplate("Tower Card");
    card.Add<UiRect>().size = kCardSize;
    auto& face = card.Add<Image>();
    face.sprite = FindSprite("panel_gold");
    face.mode = Image::Mode::Sliced;
    face.catchesPointer = true;

    // Under the icon and the price, which stay to be read.
    Image& chosen = UiKit::Img(card, "Chosen", FindSprite("frame_itemframe_orange"), true);
    UiKit::Stretch(chosen);
    // MarkCardBeingBuilt finds this frame by the name "Chosen", so the name must be the same in
    // both places.
    chosen.Owner().SetActive(false);

    auto& spawn = card.Add<TowerSpawnButton>();
    spawn.towerIcon = AddIcon(card, "icon_coin", {0, 22}, 90);
    spawn.energyIcon = AddIcon(card, "icon_coin", {-36, -44}, 36);
    spawn.energyInvalidColor = {0.45f, 0.3f, 0.35f};
    spawn.buttonText = AddLabel(card, "", 30, {18, -44}, 72);
    spawn.buyButton = card.Add<Button>();
    // The button's tint goes to the tower's icon alone, so a disabled card dims its picture but
    // not its golden face or its price.
    spawn.buyButton->targetGraphic = spawn.towerIcon;
    spawn.buyButton->colors.disabled = {0.45f, 0.42f, 0.55f, 0.7f};
    spawn.buyButton->clicked.Wire(&spawn, &TowerSpawnButton::Click);
    return spawn;
}

// The tray's width is worked out once, here, so the level's tower library must be filled before
// the HUD is built.
BuildSidebar& AddSidebar(Object& hud, LevelManager& level) {
    Image& tray = UiKit::Img(hud, "Sidebar", FindSprite("panel_dark"), true);
    tray.catchesPointer = true;
    const float cards = static_cast<float>(level.towerLibrary.configurations.size());
    // Each card takes 136 + 12 = 148. Four cards give 4 * 148 + 28 = 620, of which the cards and
    // their three gaps fill 580, leaving 20 at either side.
    RectOf(tray).Pin({0.5f, 0}, {0, 16}, {cards * (kCardSize.x + kCardGap) + 28, kCardSize.y + 36});
    auto& row = tray.Owner().Add<StackLayout>();
    row.direction = StackLayout::Direction::Horizontal;
    row.spacing = kCardGap;
    row.childAlign = Align::Center;
    auto& sidebar = tray.Owner().Add<BuildSidebar>();
    sidebar.towerSpawnButton = BuildCardTemplate();
    // Nothing is built once the raid is over, and the end screen needs the room.
    level.levelStateChanged.Wire([shown = Ref(tray.Owner())](LevelState, LevelState state) {
        shown->SetActive(state != LevelState::Win && state != LevelState::Lose);
    });
    return sidebar;
}

/// Lights the card of the tower that is being placed.
void MarkCardBeingBuilt(BuildSidebar& sidebar, GameUI& ui) {
    ui.stateChanged.Wire([cards = Ref(sidebar.Owner()), ui = Ref(ui)](GameUI::State, GameUI::State) {
        // Null when no tower is being placed; every card then goes dark.
        const Tower* building = ui->GhostTower();
        for (Object* card : cards->Children()) {
            // Cards are matched by object name: a tower named "Cannon" belongs to the card "Cannon
            // Button". Renaming the cards, or giving two towers one name, would upset this.
            const bool chosen = building && card->Name() == building->towerName + " Button";
            if (Object* light = card->FindChild("Chosen")) light->SetActive(chosen);
        }
    });
}

/// Shown, with a hint, for as long as the level waits for the player.
void AddStartButton(Object& hud, BuildSidebar& sidebar, LevelManager& level) {
    UiRect& group = UiKit::Stretch(UiKit::Rect("Build Phase", hud));
    Button& start = UiKit::Btn(group, "START", UiKit::Style::Green, 300, 116, {}, FindSprite("icon_white_swords"));
    RectOf(start).Pin({1, 0}, {-36, 44}, {300, 116});
    start.clicked.Wire(&sidebar, &BuildSidebar::StartWaveButtonPressed);
    Image& banner = UiKit::Img(group, "Hint", FindSprite("hud_pill"), true);
    RectOf(banner).Pin({0.5f, 1}, {0, -28}, {680, 78});
    RichLabel& hint =
        AddLabel(banner, "Build towers to guard the nest", 38, {}, 620, UiTheme::Pick(&UiTheme::titleColor));
    UiKit::UseTitleFont(hint);
    // The group starts hidden and only a change to Building reveals it, so the HUD has to be wired
    // up before the level enters that state.
    group.Owner().SetActive(false);
    level.levelStateChanged.Wire([shown = Ref(group.Owner())](LevelState, LevelState state) {
        shown->SetActive(state == LevelState::Building);
    });
}

// AddPauseScreen returns the menu, whose object also carries a PauseKey. The key is cut off from
// the button, and the GameUI receives the menu instead.
void AddPause(Object& hud, GameUI& ui) {
    Button& button = AddRoundButton(hud, "Button_Pause", "purple", "pause", 104);
    RectOf(button).Pin({1, 1}, {-32, -20}, {104, 107});
    PauseMenu& menu = AddPauseScreen(button);
    // Here the back key has other work to do before it pauses.
    menu.Owner().Get<PauseKey>()->pauseButton = nullptr;
    ui.pauseMenu = menu;
}

}  // namespace

Object& AddLayer(Object& hud, std::string name) {
    Object& layer = UiKit::Stretch(UiKit::Rect(std::move(name), hud)).Owner();
    layer.Add<Canvas>();
    return layer;
}

Button& AddRoundButton(UiNode parent, std::string name, const std::string& color, const std::string& sign, float size) {
    Image& face = UiKit::Img(parent, std::move(name), FindSprite("button_round_" + color));
    face.catchesPointer = true;
    RectOf(face).size = Vec2(size);
    // The sign is a little over half the button's size and sits slightly above the middle: on a
    // button of 104 it is about 54 wide and 5 up.
    AddIcon(face, "icon_white_" + sign, {0, size * 0.05f}, size * 0.52f);
    auto& button = face.Owner().Add<Button>();
    button.targetGraphic = face;
    return button;
}

RichLabel& AddLabel(UiNode parent, std::string text, float size, Vec2 position, float width, Color color) {
    RichLabel& label = UiKit::Text(parent, std::move(text), size, color, Align::Center, true);
    UiKit::Place(label, 0.5f, 0.5f, position.x, position.y, width, size * 1.5f);
    label.wrap = false;
    // Since the label may not wrap, long text shrinks instead, down to 60%: a label of size 42 can
    // fall to about 25.
    label.autoSize = Range(size * 0.6f, size);
    return label;
}

Image& AddIcon(UiNode parent, std::string_view sprite, Vec2 position, float size) {
    Image& icon = UiKit::Icon(parent, "Icon", FindSprite(sprite));
    UiKit::Place(icon, 0.5f, 0.5f, position.x, position.y, size, size);
    return icon;
}

void BuildHud(GameUI& ui, TowerDefenseTouchInput& touch, LevelManager& level) {
    Object& hud = Canvas::Create("HUD", {1920, 1080}).Owner();
    // The arrow keys pan the view.
    hud.Add<NavigationLock>();
    hud.Add<CurrencyUI>().display = AddCounter(hud, "Gold", "icon_coin", 48);
    hud.Add<PlayerBaseHealth>().display = AddCounter(hud, "Nest Health", "icon_heart", 310);
    AddWaveCounter(hud);
    // The sidebar comes before the next two steps because both keep hold of it: one goes through
    // its cards, the other calls it to start a wave.
    BuildSidebar& sidebar = AddSidebar(hud, level);
    MarkCardBeingBuilt(sidebar, ui);
    AddStartButton(hud, sidebar, level);
    AddPause(hud, ui);
    AddTowerPanels(hud, ui);
    AddGhostPanels(hud, touch);
    AddEndScreen(hud);
}

}  // namespace vandrel::TowerDefense
