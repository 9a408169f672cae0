/*
 * Builds the page that lists the missions in a row of cards scrolled sideways. Two templates, an
 * open and a locked card, come from MakeCard and go to the LevelSelectScreen; Illustrate, wired to
 * its buttonMade, then dresses a card with its mission's picture and texts. MakeCard and
 * Illustrate are tied by the names of the card's children, such as "Picture" and "Kind". The page
 * also carries the hard-mode switch and adds LEVELS to the home page, which must be there already.
 */
#include "content/scenes/main_menu/level_select_page.h"

#include "content/catalogues/missions.h"
#include "content/scenes/main_menu/home_page.h"
#include "content/scenes/missions/chapter_picture.h"
#include "content/scenes/missions/chapters.h"
#include "game/levels/missions/hard_mode.h"
#include "game/menu/level_select.h"

namespace vandrel {
namespace {

constexpr Vec2 kCardSize{340, 680};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Color kLockedShade{0.78f, 0.75f, 0.86f};
/// In the order of the kinds.
constexpr const char* kKindIcons[]{"icon_race", "icon_swords", "icon_itemicon_dungeon",
                                   "icon_fire", "icon_wing",   "icon_dragon"};

RichLabel& AddLine(UiNode card, const char* name, float size, Color color, float y) {
    RichLabel& label = AddCaption(card, "", size, color);
    // The label starts empty; Illustrate finds it by this name and fills it.
    label.Owner().SetName(name);
    RectOf(label).Place(kTop, {0, y}, {kCardSize.x - 50, size * 1.5f});
    return label;
}

/// What open and locked cards share.
LevelSelectButton& MakeCard(const char* name, const char* frame, void (LevelSelectButton::*onClick)()) {
    Image& face = AddPicture(Object::CreateTemplate(name), name, frame);
    RectOf(face).size = kCardSize;
    auto& card = face.Owner().Add<LevelSelectButton>();
    MakeButton(face, {}).clicked.Wire(&card, onClick);

    RectOf(AddPicture(face, "Picture", "blank")).Pin(kTop, {0, -20}, kChapterPictureSize);
    AddLine(face, "Chapter", 26, kWhite, -50);
    RectOf(AddPicture(face, "Medal", "frame_iconframe_circle_01_n")).Place(kTop, {0, -362}, {116, 116});
    // Same centre as the medal, and smaller, 78 against 116, so the medal frames it.
    RectOf(AddPicture(face, "Kind Icon", "blank")).Place(kTop, {0, -362}, {78, 78});
    card.titleDisplay = AddLine(face, "Name", 64, UiTheme::Pick(&UiTheme::titleColor), -458);
    card.description = AddLine(face, "Description", 30, kWhite, -518);
    AddLine(face, "Kind", 24, Color::Hex(0xc9bdf0), -556).font = Font::Text;
    return card;
}

Object& MakeOpenCard() {
    LevelSelectButton& card = MakeCard("Mission", "panel_gold", &LevelSelectButton::ButtonClicked);
    card.starAchieved = FindSprite("icon_star");
    // From left to right, which is also the order in card.stars. A step of 76 leaves 4 between
    // stars 72 wide.
    for (const float x : {-76.0f, 0.0f, 76.0f}) {
        Image& star = AddPicture(card, "Star", "icon_star_empty");
        RectOf(star).Place(kBottom, {x, 64}, {72, 72});
        card.stars.emplace_back(star);
    }
    return card.Owner();
}

Object& MakeLockedCard() {
    Object& card = MakeCard("Locked Mission", "panel", &LevelSelectButton::LockedLevelButton).Owner();
    card.FindChild("Picture")->Get<Image>()->color = kLockedShade;
    card.FindChild("Name")->Get<RichLabel>()->color = UiTheme::Pick(&UiTheme::mutedColor);
    RectOf(AddPicture(card, "Lock", "icon_lock")).Place(kBottom, {0, 64}, {72, 72});
    return card;
}

void Illustrate(Object& card, int position) {
    // Positions count from 0 and missions from 1, so the first card shows MissionOf(1).
    const MissionEntry mission = MissionOf(position + 1);
    const auto write = [&](const char* name, std::string text) {
        card.FindChild(name)->Get<RichLabel>()->text = std::move(text);
    };
    card.FindChild("Picture")->Get<Image>()->sprite = ChapterPicture(mission.chapter, mission.number);
    // A new kind of mission needs its icon in kKindIcons, or this index runs past the end.
    card.FindChild("Kind Icon")->Get<Image>()->sprite = FindSprite(kKindIcons[static_cast<int>(mission.kind)]);
    write("Chapter", ChapterOf(mission.chapter).name);
    write("Name", mission.Name());
    write("Description", mission.title);
    write("Kind", MissionRules::TextsOf(mission.kind).name);
}

void AddList(LevelSelectScreen& page) {
    // From edge to edge of the screen, so that cards slide out of sight.
    Image& view = AddPicture(page, "List", "blank", kClear);
    // The image is clear but still takes the pointer, so a drag begun between two cards also moves
    // the list.
    view.catchesPointer = true;
    UiRect& viewport = RectOf(view).Stretch({0, 0.5f}, {1, 0.5f});
    // Stretched along one horizontal line, the view has no height of its own until this gives it
    // 680 + 40 = 720.
    viewport.size.y = kCardSize.y + 40;
    viewport.position.y = 5;
    view.Owner().Add<RectMask>();

    UiRect& cards = UiKit::Rect("Cards", view).Pin({0, 0.5f}, {}, kCardSize);
    auto& layout = cards.Owner().Add<StackLayout>();
    layout.direction = StackLayout::Direction::Horizontal;
    layout.spacing = 26;
    layout.padding = {.left = 60, .right = 60};
    auto& fitter = cards.Owner().Add<ContentFitter>();
    // The width follows the number of cards: three need 2 * 60 + 3 * 340 + 2 * 26 = 1192. The
    // height stays that of one card.
    fitter.fitWidth = true;
    fitter.fitHeight = false;

    auto& scroll = view.Owner().Add<ScrollView>();
    scroll.viewport = viewport;
    scroll.content = cards;
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.wheelStep = kCardSize.x / 2;
    page.layout = layout;
    page.mouseScroll = view.Owner().Add<MouseScroll>();
}

}  // namespace

void AddLevelSelectPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, "Level Select", "Choose a mission");
    auto& page = AddPage<LevelSelectScreen>(frame.root, frame.wallet);
    page.selectionTemplate = MakeOpenCard();
    page.lockTemplate = MakeLockedCard();
    // Has to be wired before the screen makes its cards, or they stay blank.
    page.buttonMade.Wire(Illustrate);
    AddList(page);
    frame.content.Owner().Add<HardModeToggle>().position.y = 50;

    menu.controller.levelSelectMenu = page;
    AddHomeEntry(menu, HomeEntry::Levels, menu.Call(&TowerDefenseMainMenu::ShowLevelSelectMenu));
}

}  // namespace vandrel
