/*
 * Builds the hidden page where the player chooses a mode: a tall story card on the left and a grid
 * of four smaller cards on the right. AddCard lays out the inside of both kinds from the size it
 * is given. The story card calls the menu's controller, while the others go through the launcher.
 */
#include "content/scenes/main_menu/front_pages.h"
#include "game/ui/juice_components.h"

namespace vandrel {
namespace {

using Mode = OpenWorldModes::Mode;

struct ModeCard {
    const char* title;
    const char* blurb;
    const char* icon;
    const char* frame;
};

constexpr ModeCard kStory{"STORY", "Raiders have taken your eggs. Follow them across four lands and bring them home.",
                          "icon_egg_gold", "frame_itemframe_orange"};

// The grid's box has room for two rows of two, so a fifth entry needs a larger one.
constexpr std::pair<Mode, ModeCard> kOtherModes[]{
    {Mode::FreeRoam, {"FREE ROAM", "Explore, hunt and find every secret.", "icon_wing", "frame_itemframe_green"}},
    {Mode::Race, {"RACE", "Fly the rings against rival dragons.", "icon_race", "frame_itemframe_01_n_blue"}},
    {Mode::Arena, {"ARENA", "Hold out against wave after wave.", "icon_swords", "frame_itemframe_orange"}},
    {Mode::BossRush, {"BOSS RUSH", "Face the great wyrms in a row.", "icon_skull", "frame_itemframe_02_purple"}},
};

// Two small cards and a gap are 2 * 404 + 32 = 840 high, like the story card. Across, 18 + 640 +
// 32 + 1092 + 18 fills the content's 1800.
constexpr Vec2 kStorySize{640, 840};
constexpr Vec2 kCardSize{530, 404};
constexpr float kGap = 32;

/// The picture takes the top `pictureShare` of the card, with the title and the blurb below it.
UiRect& AddCard(UiNode parent, const ModeCard& card, Vec2 size, float pictureShare, float titleSize, Action onClick) {
    // `size` serves the layout inside the card. The card's own rect is sized by the caller's Pin
    // or by the grid, and must match it.
    Image& face = AddPicture(parent, std::string(card.title) + " Card", "panel_gold");
    MakeButton(face, std::move(onClick));

    const float pictureHeight = size.y * pictureShare;
    Image& picture = AddPicture(face, "Picture", card.frame);
    RectOf(picture).Pin({0.5f, 1}, {0, -20}, {size.x - 40, pictureHeight});
    RectOf(AddPicture(picture, "Rays", "sunburst", kWhite.WithAlpha(0.4f))).size = Vec2(pictureHeight);
    RectOf(AddPicture(picture, "Icon", card.icon)).size = Vec2(pictureHeight * 0.74f);

    // The picture starts 20 down, so 28 leaves a gap of 8 under it. On a small card the title runs
    // from 250.2 to 319.8 and the blurb ends at 395.8, just inside 404.
    const float titleTop = -pictureHeight - 28;
    RichLabel& title = AddCaption(face, card.title, titleSize, UiTheme::Pick(&UiTheme::titleColor));
    RectOf(title).Pin({0.5f, 1}, {0, titleTop}, {size.x - 60, titleSize * 1.45f});
    RichLabel& blurb = UiKit::Text(face, card.blurb, 28, Align::Top);
    blurb.autoSize = Range{20, 28};
    RectOf(blurb).Pin({0.5f, 1}, {0, titleTop - RectOf(title).size.y}, {size.x - 50, 76});
    return RectOf(face);
}

void AddStoryCard(const MenuScene& menu, UiRect& content) {
    // The card and its button share this action, so a press on either opens the story.
    const Action play = menu.Call(&TowerDefenseMainMenu::OpenStoryMode);
    UiRect& card = AddCard(content, kStory, kStorySize, 0.53f, 76, play).Pin({0, 0.5f}, {18, 0}, kStorySize);
    UiRect& button = RectOf(AddBigButton(card, "PLAY", UiKit::Style::Green, {420, 124}, play));
    button.Place({0.5f, 0}, {0, 98}, button.size);
}

}  // namespace

void AddModePage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Modes", "Choose your flight");
    AddStoryCard(menu, frame.content);

    UiRect& others = UiKit::Rect("Other Modes", frame.content).Pin({1, 0.5f}, {-18, 0}, 2.0f * kCardSize + kGap);
    auto& grid = others.Owner().Add<GridLayout>();
    grid.cellSize = kCardSize;
    grid.spacing = Vec2(kGap);
    grid.columns = 2;
    for (const auto& [mode, card] : kOtherModes) {
        // The action keeps its own copy of the mode, since it runs after the loop has ended.
        AddCard(others, card, kCardSize, 0.55f, 48,
                [launcher = Ref(menu.launcher), chosen = mode] { launcher->Launch(chosen); });
    }
    menu.controller.ModeSelectMenu = AddPage(frame.root, frame.wallet);
}

}  // namespace vandrel
