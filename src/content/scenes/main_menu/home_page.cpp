/*
 * Builds the home page: background, title, PLAY, options, wallet and the rows of buttons that lead
 * to other pages. It works in two phases. AddHomePage lays out the rows with a hidden place for
 * each entry in kEntries and stores the page in the controller; later AddHomeEntry, called by the
 * pages themselves, finds an entry's place there, shows it and fills it with a button. The
 * showcase dragon and the templates it is made from are set up here too.
 */
#include "content/scenes/main_menu/home_page.h"

#include "content/art/dragon/dragon_model.h"
#include "content/catalogues/dragon_looks.h"
#include "engine/gui/shared_text_size.h"
#include "engine/scene/assets.h"
#include "game/menu/home_dragon_showcase.h"
#include "game/ui/juice_components.h"

namespace vandrel {
namespace {

constexpr float kMargin = 56;
// Two of the buttons under PLAY fill it exactly: 340 + 20 + 340 = 700.
constexpr float kColumnWidth = 700;
constexpr Vec2 kStage = HomeDragonShowcase::kAnchor;

/// A row of buttons that look alike.
struct Zone {
    const char* name;
    const char* face;
    Vec2 buttonSize;
    bool iconBesideLabel;
};

constexpr Zone kUnderDragon{"Under Dragon", "button_yellow", {400, 120}, true};
constexpr Zone kUnderPlay{"Under Play", "button_purple", {340, 130}, true};
constexpr Zone kDock{"Dock", "panel_gold", {172, 156}, false};
constexpr Zone kPrizes{"Prizes", "panel_gold", {172, 156}, false};

struct EntryLook {
    const char* label;
    const char* icon;
    // AddZone compares zones by address, so this has to refer to one of the constants above; an
    // equal copy would land in no row.
    const Zone& zone;
};

/// In the order of HomeEntry, which is also their order within a zone.
constexpr EntryLook kEntries[]{
    {"UPGRADE", "icon_upgrade", kUnderDragon},
    {"LEVELS", "icon_map", kUnderPlay},
    {"PASS", "icon_crown", kUnderPlay},
    {"SHOP", "set_icon_menu_00_chest", kDock},
    {"MISSIONS", "icon_itemicon_scroll1", kDock},
    {"SKILLS", "icon_itemicon_book_skill", kDock},
    {"JOURNAL", "icon_journal", kDock},
    {"PROGRESS", "icon_medal_gold", kDock},
    {"BOARDS", "icon_trophy", kDock},
    {"GIFT", "icon_gift", kPrizes},
    {"WHEEL", "icon_spin", kPrizes},
};

/// Holds a hidden place for each of the zone's entries, whose words it sets in one size.
UiRect& AddZone(UiNode parent, const Zone& zone, Align align) {
    UiRect& rect = UiKit::Rect(zone.name, parent);
    rect.Owner().Add<SharedTextSize>();
    auto& row = rect.Owner().Add<StackLayout>();
    row.direction = StackLayout::Direction::Horizontal;
    row.spacing = 20;
    row.childAlign = align;
    // Places are made in table order at once, so later calls of AddHomeEntry cannot change the
    // order of the buttons.
    for (const EntryLook& look : kEntries) {
        if (&look.zone != &zone) continue;
        UiRect& place = UiKit::Rect(std::string(look.label) + " Place", rect);
        place.size = zone.buttonSize;
        place.Owner().SetActive(false);
    }
    return rect;
}

void AddBackground(Object& page) {
    UiRect& background = UiKit::Rect("Background", page).Stretch();
    AddShade(background, true, 260, 0.7f);
    AddShade(background, false, 420, 0.9f);
    // Dusk gathers behind the dragon, so that any colour of hers stands out from the red rock.
    RectOf(AddPicture(background, "Dusk", "image_glow_circle", Color::Hex(0x24104d, 0.9f)))
        .Place(kStage, {}, {1400, 1400});
    RectOf(AddPicture(background, "Rays", "sunburst", {1, 0.78f, 0.45f, 0.24f})).Place(kStage, {}, {900, 900});
}

void AddPlayButton(const MenuScene& menu, UiNode parent) {
    UiRect& holder = UiKit::Rect("Play", parent).Pin({1, 0.5f}, {-kMargin, 30}, {kColumnWidth, 210});
    // The holder breathes while MakeButton puts ButtonJuice on the face inside it, so the two
    // effects work on different objects.
    holder.Owner().Add<Breather>().amount = 0.02f;
    AddBigButton(holder, "PLAY", UiKit::Style::Green, holder.size, menu.Call(&TowerDefenseMainMenu::ShowModeMenu));
}

TextLabel& AddIconAndLabel(Image& face, const EntryLook& look) {
    UiRect& icon = RectOf(UiKit::Icon(face, "Icon", FindSprite(look.icon)));
    if (look.zone.iconBesideLabel) {
        // The word starts beside its icon, so that a short one sits with its icon as a long one does.
        icon.Place({0, 0.5f}, {70, 8}, {92, 92});
        RichLabel& label = AddCaption(face, look.label, 46, kWhite, Align::Left);
        RectOf(label).Stretch({132, 16, 24, 0});
        return label;
    }
    icon.Place({0.5f, 1}, {0, -46}, {124, 124});
    RichLabel& label = AddCaption(face, look.label, 27);
    RectOf(label).Stretch({0, 0}, {1, 0.36f}, {6, 10, 6, 0});
    return label;
}

void AddShowcase() {
    auto& showcase = Object::Create("Home Dragon Showcase").Add<HomeDragonShowcase>();
    showcase.selectionKey = "Dragons";
    for (const NamedLook& entry : RosterLooks()) {
        showcase.roster.push_back(std::string("Hovering ").append(entry.name));
        // The builder keeps a reference to the entry and may run long after this loop, so
        // RosterLooks has to return a list that lasts.
        Templates::Register(showcase.roster.back(), [&entry](Object& root) {
            DragonModel& model = DragonModel::AddTo(root, entry.look);
            model.motion = {.state = CreatureState::Flight, .grounded = false};
            model.Settle();
        });
    }
}

}  // namespace

void AddHomePage(const MenuScene& menu) {
    Object& page = AddBlankPage(menu, "Main");
    AddBackground(page);
    AddShowcase();

    UiRect& buttons = UiKit::Rect("HomeMenu", page).Stretch();
    AddPlayButton(menu, buttons);
    AddZone(buttons, kUnderPlay, Align::Right).Pin({1, 0.5f}, {-kMargin, -160}, {kColumnWidth, 130});
    AddZone(buttons, kPrizes, Align::Right).Pin({1, 0.5f}, {-kMargin, 250}, {kColumnWidth, 156});
    // Six entries take 6 * 172 + 5 * 20 = 1132 of the 1140, so a seventh needs a wider row.
    AddZone(buttons, kDock, Align::Right).Pin({1, 0}, {-kMargin, 40}, {1140, 156});
    AddZone(buttons, kUnderDragon, Align::Center).Place({kStage.x, 0.16f}, {0, -55}, kUnderDragon.buttonSize);

    RichLabel& title = AddCaption(page, "VANDREL", 76, UiTheme::Pick(&UiTheme::titleColor), Align::Left);
    RectOf(title).Pin({0, 1}, {kMargin, -26}, {600, 100});
    Button& options =
        AddRoundButton(page, "Options", "icon_white_settings", menu.Call(&TowerDefenseMainMenu::ShowOptionsMenu));
    RectOf(options).Pin({1, 1}, {-kMargin, -26}, RectOf(options).size);

    // AddHomeEntry reads this field, so no entry can be added earlier. The wallet's margin of 190
    // clears the options button, which takes 56 + 104 = 160.
    menu.controller.mainPage = AddPage(page, AddWallet(page, 190));
}

Button& AddHomeEntry(const MenuScene& menu, HomeEntry entry, Action onClick) {
    // The enum's value is the index into kEntries, so the two lists must keep the same order and
    // length.
    const EntryLook& look = kEntries[static_cast<int>(entry)];
    const std::string label = look.label;
    // The label doubles as the name of the place: UPGRADE looks for "UPGRADE Place". The result is
    // dereferenced at once, so the home page must exist and its places must keep their names.
    Object& place = *menu.controller.mainPage->Owner().FindBelow(label + " Place");
    place.SetActive(true);

    Image& face = AddPicture(place, label + " Button", look.zone.face);
    RectOf(face).Stretch();
    // The place's parent is its row, where AddZone put the SharedTextSize.
    place.Parent()->Get<SharedTextSize>()->Add(AddIconAndLabel(face, look));
    Image& badge = AddPicture(face, "Badge", "icon_alert");
    RectOf(badge).Place({1, 1}, {-12, -10}, {56, 56});
    badge.Owner().SetActive(false);
    return MakeButton(face, std::move(onClick));
}

}  // namespace vandrel
