/*
 * Builds the hidden missions page: a bar with the wallet, two tabs, a gold block for the daily
 * missions and a sunken list below it. AddMissionsPage makes the frame, moves its wallet and
 * content under one panel, then fills the content from top to bottom. The list gets one finished
 * row and one in progress, both built on the same base. MissionsPage works on the result by object
 * name, so renaming an object here can cut it off from the page. Last comes the home page button,
 * whose badge counts missions.
 */
#include "game/menu/panels/missions_page.h"

#include "content/art/ui/theme.h"
#include "content/scenes/main_menu/home_page.h"
#include "content/scenes/main_menu/panels.h"
#include "game/menu/wallet_counter.h"
#include "game/ui/panel_parts.h"

// MissionsPage finds these objects by their names.

namespace vandrel {
namespace {

constexpr Vec2 kTabSize{520, 92};
constexpr float kHeaderTop = 104;
constexpr float kHeaderHeight = 150;
// 104 + 150 + 12 = 266 below the top of the content, so the list clears the header block by 12.
constexpr float kListTop = kHeaderTop + kHeaderHeight + 12;
constexpr float kRowHeight = 124;
constexpr Vec2 kRowButtonSize{230, 88};

// A caption that starts empty, renamed so that it can be found, and in the text font in place of
// the title font.
RichLabel& AddLine(UiNode parent, std::string name, float size, Align align) {
    RichLabel& label = AddCaption(parent, "", size, kWhite, align);
    label.Owner().SetName(std::move(name));
    label.font = Font::Text;
    return label;
}

/// An "Icon" with a "Text" beside it, on a dark plate.
UiRect& AddPrize(UiNode parent, std::string name, Vec2 size) {
    UiRect& plate = RectOf(AddPicture(parent, std::move(name), "panel_inset"));
    plate.size = size;
    // The icon sits in a square as wide as the plate is high, and the text starts where that
    // square ends. On a plate 88 high the icon is 68.64 across with its centre 49.28 from the
    // left, and the text begins at 88.
    RectOf(AddPicture(plate, "Icon", "icon_coin")).Place({0, 0.5f}, {size.y * 0.56f, 0}, Vec2(size.y * 0.78f));
    RectOf(AddLine(plate, "Text", 36, Align::Center)).Stretch({size.y, 0, 16, 0});
    return plate;
}

/// The page writes these two counters itself.
void AdoptWallet(UiRect& panel, const WalletLabels& wallet) {
    for (const auto& [label, name] : {std::pair(&wallet.coins, "StatusGold"), std::pair(&wallet.gems, "StatusGem")}) {
        // Left in place, the WalletCounter would write to the label as well as the page. The
        // tickets are not in this loop, so they keep following the wallet by themselves.
        label->Owner().Get<WalletCounter>()->DestroyNow();
        label->Owner().Parent()->SetName(name);
    }
    // Two steps up from a label, past the counter just renamed, is the row that holds the
    // counters. TopBar fills the panel, so the row can keep its local placement in the corner.
    Object& counters = *wallet.coins.Owner().Parent()->Parent();
    counters.SetName("Status_All");
    counters.SetParent(&UiKit::Rect("TopBar", panel).Stretch().Owner(), Keep::Local);
}

Image& AddTab(UiRect& tabMenu, int index, std::string label, std::string_view icon) {
    Image& tab = AddPicture(tabMenu, "Tab", "panel_inset");
    // Tabs run from the left edge with 20 between them: index 0 starts at 0 and index 1 at 540.
    RectOf(tab).Pin({0, 1}, {(kTabSize.x + 20) * index, 0}, kTabSize);
    RectOf(AddPicture(tab, "Icon", icon)).Place({0, 0.5f}, {62, 2}, {72, 72});
    RectOf(AddCaption(tab, std::move(label), 40)).Stretch({110, 0, 36, 0});
    AddCountBadge(tab, "Nofify");
    return tab;
}

void AddTabs(UiRect& content) {
    UiRect& tabMenu = UiKit::Rect("TabMenu", content).Stretch();
    Image& first = AddTab(tabMenu, 0, "Daily missions", "icon_calendar");
    AddTab(tabMenu, 1, "Achievements", "icon_trophy");
    // There is one focus line for both tabs, and it starts on the first.
    RectOf(AddPicture(first, "TabFocusLine", "row_highlight")).Stretch();
}

// The block hangs 104 below the top of the content. The centre of the reset pill is 58 above that,
// at 46, which is the middle of a tab 92 high.
void AddHeader(UiRect& content) {
    Image& block = AddPicture(content, "MissionList_Daily", "panel_gold");
    RectOf(block).Pin({0.5f, 1}, {0, -kHeaderTop}, {kPageContentSize.x, kHeaderHeight});
    RectOf(AddPicture(block, "Chest", "icon_chest_golden_open")).Place({0, 0.5f}, {92, 4}, {128, 128});
    RichLabel& text = AddLine(block, "Text (Vellum)", 42, Align::Left);
    text.color = StandardTheme()->titleColor;
    // The right inset of 730 keeps the text clear of the prizes, which reach 714 in from the right
    // edge.
    RectOf(text).Stretch({176, 14, 730, 10});

    UiRect& prizes = UiKit::Rect("MissionReward", block).Stretch();
    for (int i = 0; i < 3; ++i) {
        UiRect& prize = AddPrize(prizes, "Reward", {220, 88});
        // Counted from the right, so that the last prize ends 30 from the edge: the right edges
        // lie at -494, -262 and -30, which leaves 12 between plates 220 wide.
        prize.Pin({1, 0.5f}, {-30.0f - 232 * (2 - i), 2}, prize.size);
    }

    // It stands above the block, level with the tabs.
    UiRect& reset = RectOf(AddPicture(block, "Reset", "hud_pill")).Place({1, 1}, {-215, 58}, {420, 68});
    RectOf(AddPicture(reset, "Icon_Time", "icon_clock")).Place({0, 0.5f}, {14, 4}, {84, 84});
    RectOf(AddLine(reset, "Text", 30, Align::Center)).Stretch({60, 4, 22, 4});
}

// The part that both kinds of row share. The title ends 142 + 860 = 1002 from the left, and the
// callers pin their own parts to the right edge.
Image& AddRowTemplate(UiRect& list, std::string name, bool finished) {
    Image& row = AddPicture(list, std::move(name), finished ? "row_highlight" : "row");
    row.Owner().Add<LayoutElement>().preferredHeight = kRowHeight;
    const char* frame = finished ? "frame_itemframe_green" : "frame_itemframe_01_n_blue";
    RectOf(AddPicture(row, "Frame", frame)).Place({0, 0.5f}, {68, 2}, {100, 100});
    RectOf(AddPicture(row, "Icon", "icon_star")).Place({0, 0.5f}, {68, 4}, {78, 78});
    RichLabel& title = AddLine(row, "Text (Vellum)", 32, Align::Left);
    title.outline.reset();
    RectOf(title).Pin({0, 0.5f}, {142, 2}, {860, 104});
    return row;
}

void AddFinishedRow(UiRect& list) {
    Image& row = AddRowTemplate(list, "MissionList_Complete", true);
    UiRect& prize = UiKit::Rect("MissionReward", row).Pin({1, 0.5f}, {-280, 2}, {190, 88});
    RectOf(AddPicture(prize, "Icon", "icon_gem")).Pin({1, 0.5f}, {}, {76, 76});
    RectOf(AddLine(prize, "Text", 40, Align::Right)).Stretch({0, 0, 84, 0});

    // The action is empty: this code gives the button its name but wires no click.
    Button& claim = AddBigButton(row, "Claim", UiKit::Style::Green, kRowButtonSize, {});
    claim.Owner().SetName("Button_Claim");
    // The face stays green, but the outline takes the label colour of the gray style. Include lets
    // the search find the label even when it is inactive.
    claim.Owner().GetBelow<TextLabel>(Inactive::Include)->outline->color = UiKit::LabelColor(UiKit::Style::Gray);
    claim.colors.disabled = {0.62f, 0.58f, 0.72f};
    RectOf(claim).Pin({1, 0.5f}, {-24, 0}, kRowButtonSize);
    RectOf(AddCountBadge(row, "Nofify")).Place({1, 1}, {-32, -28}, {46, 46});
}

void AddProgressRow(UiRect& list) {
    Image& row = AddRowTemplate(list, "MissionList_Default", false);
    Slider& bar = PanelParts::Meter(row, 440, 48);
    bar.Owner().FindChild("Frame")->Get<Image>()->catchesPointer = false;
    RectOf(bar).Pin({1, 0.5f}, {-284, 2}, RectOf(bar).size);
    RectOf(AddLine(bar, "Text_Value", 28, Align::Center)).Stretch();
    // A plain plate in spite of its name. It shows the prize with the size and right margin that
    // Button_Claim has in a finished row.
    AddPrize(row, "Button_Dim", kRowButtonSize).Pin({1, 0.5f}, {-24, 2}, kRowButtonSize);
}

}  // namespace

void AddMissionsPage(const MenuScene& menu) {
    const PageFrame frame = AddPageFrame(menu, std::string(TowerDefenseMainMenu::kMissionsPageName), "Missions");
    UiRect& panel = UiKit::Rect("Panel_Mission", frame.root).Stretch();
    AdoptWallet(panel, frame.wallet);
    // The list grows with a taller screen.
    frame.content.Owner().SetParent(&panel.Owner(), Keep::Local);
    // Insets of -900 around a middle anchor keep the width at 1800, while the height follows the
    // panel: 1080 - 36 - 160 = 884 on the lowest canvas. This comes after SetParent because the
    // insets are measured against the new parent.
    frame.content.Stretch({0.5f, 0}, {0.5f, 1}, {-kPageContentSize.x / 2, 36, -kPageContentSize.x / 2, 160});

    AddTabs(frame.content);
    AddHeader(frame.content);
    UiRect& list = PanelParts::SunkenList(UiKit::Rect("Missions", frame.content).Stretch({0, 0, 0, kListTop}), 10);
    AddFinishedRow(list);
    AddProgressRow(list);

    frame.root.Add<SimpleMainMenuPage>().rewardAdCurrencyText = frame.wallet.tickets;
    frame.root.Add<MissionsPage>().theme = StandardTheme();
    CountOnBadge(AddHomeEntry(menu, HomeEntry::Missions, menu.Call(&TowerDefenseMainMenu::ShowMissionsPage)),
                 MissionsBadge::Source::Missions);
}

}  // namespace vandrel
