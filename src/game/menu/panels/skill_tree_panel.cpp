/*
 * Lists the skills, each with an emblem, its level, a strip of pips and a buy button, below the
 * gem balance and a message. BuildContent makes the rows once, and Refresh rewrites them from
 * AbilityTree and the balance. A press runs Buy, which leaves the purchase to AbilityTree, sets
 * the message and refreshes every row, since spending gems can put other skills out of reach.
 */
#include "game/menu/panels/skill_tree_panel.h"

#include "game/core/loc.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/panel_parts.h"
#include "game/ui/rich_text.h"

namespace vandrel {
namespace {

constexpr float kEmblemSize = 84;
/// From the row's right edge.
constexpr float kPipsLeft = -660;
constexpr float kPipWidth = 56;
constexpr float kPipGap = 8;

// Looked up by the node's number, so the table must follow the enum's order. A node added without
// an entry here would compile and get null names.
struct NodeLook {
    const char* icon;
    const char* frame;
};

/// In the order of AbilityTree::Node.
constexpr std::array<NodeLook, AbilityTree::kAll.size()> kLooks{{
    {"marker_fireball", "frame_itemframe_orange"},
    {"icon_fire", "frame_itemframe_02_purple"},
    {"icon_shield", "frame_itemframe_01_n_blue"},
    {"icon_bolt", "frame_itemframe_green"},
    {"icon_wing", "frame_itemframe_01_n_blue"},
    {"marker_target", "frame_itemframe_orange"},
}};

}  // namespace

void SkillTreePanel::BuildContent() {
    LimitHeight();
    UiRect& top = Area(0, 0.88f, 1, 1);
    UiKit::Place(UiKit::Icon(top, "Gem", UiTheme::Pick(&UiTheme::iconGem)), 0, 0.5f, 44, 0, 72, 72);
    gemsLine = UiKit::Text(top, "", UiKit::Heading, Gold(), Align::Left);
    gemsLine->bold = true;
    UiKit::Stretch(gemsLine, 92);
    message = UiKit::Text(top, "", 24, Muted(), Align::Right);
    UiKit::Stretch(message, 380);

    UiRect& list = UiKit::ScrollList(Area(0, 0, 1, 0.88f), 10);
    for (const AbilityTree::Info& info : AbilityTree::kAll) rows.push_back(BuildRow(list, info));
}

// Leaves the name empty and the price provisional, for RefreshRow to fill in. The returned values
// are matched to NodeRow's fields by position.
SkillTreePanel::NodeRow SkillTreePanel::BuildRow(UiRect& list, const AbilityTree::Info& info) {
    UiRect& row = UiKit::ListRow(list, 104);
    const NodeLook& look = kLooks[static_cast<int>(info.node)];
    PanelParts::RowEmblem(row, look.icon, look.frame, kEmblemSize);
    const auto buy = [self = Ref(this), node = info.node] { self->Buy(node); };
    Button& button =
        UiKit::RowButton(row, "Buy", UiKit::Style::Yellow, 270, 84, buy, UiTheme::Pick(&UiTheme::iconGem), 20);
    PanelParts::DimGently(button);
    // Moves the middle right by half a slot per pip, so strips of different lengths start at the
    // same left edge. Five pips give -660 + 64 * 5 / 2 = -500.
    const float pipsMiddle = kPipsLeft + (kPipWidth + kPipGap) * static_cast<float>(info.maxLevel) / 2;
    return {info.node,
            UiKit::RowText(row, "", UiKit::Body, TextCol(), PanelParts::BesideEmblem(kEmblemSize), 760, Align::Left),
            UiKit::Pips(row, info.maxLevel, 1, 0.5f, pipsMiddle, 0, kPipWidth, kPipGap), button};
}

// Replaces whatever the last purchase left in the message line.
void SkillTreePanel::OnOpen() { message->text = "Skills apply to every dragon, in every level."; }

void SkillTreePanel::Refresh() {
    gemsLine->text = Format("Gems: {0}", Gems());
    for (const NodeRow& row : rows) RefreshRow(row);
}

void SkillTreePanel::RefreshRow(const NodeRow& row) const {
    const AbilityTree::Info& info = AbilityTree::Get(row.node);
    const int level = AbilityTree::Level(row.node);
    row.name->text = Format("{0}   {1}\n{2}", RichText::Bold(Loc::T(info.name)),
                            RichText::Aside(Format("{0} {1}/{2}", Loc::T("Level"), level, info.maxLevel), Muted()),
                            RichText::Aside(Loc::T(Format("{0} per level", info.perLevel)), Muted(), 78));
    UiKit::SetPips(row.pips, level);

    const int cost = AbilityTree::NextCost(row.node);
    // A negative cost stands for the highest level. It must be tested apart from the balance,
    // since any balance would cover a cost of -1.
    const bool maxed = cost < 0;
    UiKit::SetLabel(*row.buyButton, maxed ? "MAX" : std::to_string(cost));
    UiKit::SetStyle(*row.buyButton, maxed ? UiKit::Style::Gray : UiKit::Style::Yellow);
    row.buyButton->interactable = !maxed && Gems() >= cost;
}

void SkillTreePanel::Buy(AbilityTree::Node node) {
    if (AbilityTree::Buy(node)) {
        // The level is read after the purchase, so this names the new one.
        message->text = RichText::Colored(
            Format("{0} is now level {1}!", AbilityTree::Get(node).name, AbilityTree::Level(node)), Good());
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    } else {
        message->text = "Not enough gems. Earn them from achievements, challenges, races and the Dragon Pass.";
    }
    // Refresh does not touch the message, so the result stays readable.
    Refresh();
}

}  // namespace vandrel
