/*
 * Lays out the pass as a row of columns that scrolls sideways, one for each tier, with a progress
 * line through their nodes. Build has to run once before anything else, since the other methods
 * use the columns, the line and the scroll view unchecked. Refresh then reads the pass again,
 * restyles every column and scrolls to the tier that matters. Tiers count from 1, so a tier's
 * column is at index tier - 1.
 */
#include "game/menu/panels/pass_track.h"

#include "game/core/loc.h"
#include "game/ui/ui_juice.h"

namespace vandrel {
namespace {

using DragonPass::kTiers;

constexpr float ColW = 178;
/// The margin at both ends.
constexpr float Pad = 24;
constexpr float kTrackWidth = 2 * Pad + kTiers * ColW;
constexpr float kLabelStripWidth = 200;
constexpr float kNextNodeScale = 1.18f;

// Tier 1 has its centre at 0.5 * 178 + 24 = 113, and tier 2 at 291.
constexpr float CenterOf(int tier) { return (static_cast<float>(tier) - 0.5f) * ColW + Pad; }

void AddRowLabel(UiRect& strip, const char* text, std::string_view ribbon, float y, Color color) {
    Image& flag = PassLook::Picture(strip, text, ribbon, {0.5f, 0.5f}, {0, y}, {196, 70}, color * 0.6f);
    RichLabel& label = PassLook::Label(flag, Loc::T(text), 28);
    UiKit::UseTitleFont(label);
    UiKit::Stretch(label, 12, 10, 26, 6);
    label.autoSize = Range{16, 28};
}

/// How many columns the line is filled for, from the first node on.
float FilledColumns() {
    const int tier = DragonPass::Tier();
    // Without this, tier 0 would give a negative length.
    if (tier == 0) return 0;
    const float towardsNext = static_cast<float>(DragonPass::XpIntoTier()) / DragonPass::kXpPerTier;
    // The first node is where the line starts, so tier 3 with half the XP for the next fills 2.5
    // columns. The cap ends the line at the last node.
    return std::min(static_cast<float>(tier - 1) + towardsNext, kTiers - 1.0f);
}

// The lowest tier with something to claim, or else the next one to reach. When all are reached, it
// is the last.
int TierToShow() {
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (DragonPass::CanClaim(tier)) return tier;
    }
    return std::min(DragonPass::Tier() + 1, kTiers);
}

}  // namespace

void PassTrack::Build(UiRect& area, const OnTap& onTap) {
    // The row labels lie beside the scroll area, not in it, so they stay put while the track
    // moves.
    UiRect& strip = UiKit::Rect("Row Labels", area).Stretch({0, 0}, {0, 1}, {0, 0, -kLabelStripWidth, 0});
    AddRowLabel(strip, "FREE", "label_flag_01_blue", CardView::kOffset, PassLook::FreeCol);
    AddRowLabel(strip, "PREMIUM", "label_flag_00", -CardView::kOffset, PassLook::PremCol);
    // Creates the track, which the line and the columns below are put into.
    BuildScroll(area);

    Image& line = UiKit::Img(track, "Line", nullptr);
    line.color = {0.2f, 0.15f, 0.36f, 0.95f};
    // The same inset fits both ends because the margins are equal, so the line runs from the first
    // node's centre to the last one's.
    RectOf(line).Stretch({0, 0.5f}, {1, 0.5f}, {CenterOf(1), -7, CenterOf(1), -7});
    Image& fill = UiKit::Img(line, "Fill", nullptr);
    fill.color = PassLook::GoldCol;
    lineFill = RectOf(fill).Stretch({0, 0}, {0, 1});
    // With the pivot at the left, a change of width in Refresh moves only the right end.
    lineFill->pivot.x = 0;

    for (int tier = 1; tier <= kTiers; ++tier) cols.push_back(BuildColumn(tier, onTap));
}

void PassTrack::BuildScroll(UiRect& area) {
    Image& well = UiKit::Img(area, "Well", FindSprite("panel_inset"), true);
    UiKit::Stretch(well, kLabelStripWidth + 12);
    // Lets a drag begin in the gaps between the cards as well.
    well.catchesPointer = true;
    UiRect& viewport = UiKit::Rect("Viewport", well).Stretch({6, 0, 6, 0});
    viewport.Owner().Add<RectMask>();
    track = UiKit::Rect("Track", viewport).Stretch({0, 0}, {0, 1});
    track->pivot.x = 0;
    track->size.x = kTrackWidth;

    scroll = well.Owner().Add<ScrollView>();
    scroll->viewport = viewport;
    scroll->content = track;
    scroll->horizontal = true;
    scroll->vertical = false;
}

PassTrack::Column PassTrack::BuildColumn(int tier, const OnTap& onTap) const {
    UiRect& column = UiKit::Rect("Tier " + std::to_string(tier), track).Stretch({0, 0}, {0, 1});
    column.size.x = ColW;
    column.position.x = CenterOf(tier);
    // The inner lambda copies the callback along with the tier and the row, because the card keeps
    // it after Build has returned.
    const auto card = [&](bool premium) { return CardView(column, premium, [=] { onTap(tier, premium); }); };
    Column built{card(false), card(true)};
    built.node = PassLook::Picture(column, "Node", "frame_iconframe_circle_01_n", {0.5f, 0.5f}, {}, {66, 66});
    built.nodeText = PassLook::Label(built.node, std::to_string(tier), 26);
    return built;
}

void PassTrack::Refresh() const {
    for (int tier = 1; tier <= kTiers; ++tier) RefreshColumn(tier);
    lineFill->size.x = FilledColumns() * ColW;
    CenterOn(TierToShow());
}

void PassTrack::RefreshColumn(int tier) const {
    const Column& column = cols[tier - 1];
    const bool reached = tier <= DragonPass::Tier();
    column.free.Show(DragonPass::RewardFor(tier), reached, DragonPass::Claimed(tier));
    column.prem.Show(DragonPass::PremiumRewardFor(tier), reached, DragonPass::PremiumClaimed(tier));

    column.node->sprite = FindSprite(reached ? "button_round_yellow" : "frame_iconframe_circle_01_n");
    column.node->color = reached ? kWhite : Color{0.75f, 0.72f, 0.85f};
    // Only the node of the next tier is enlarged. The others are set back to 1, which matters when
    // the player has moved up a tier.
    column.node->Owner().SetLocalScale(tier == DragonPass::Tier() + 1 ? kNextNodeScale : 1);
    UiJuice::ForgetBase(column.node->Owner());
    column.nodeText->color = reached ? Color{0.2f, 0.12f, 0.02f} : kWhite;
    // Dark digits on the yellow button go without an outline. PassLook::Label has set one, so it
    // can be changed here.
    column.nodeText->outline->color.a = reached ? 0 : 1;
}

void PassTrack::CenterOn(int tier) const {
    const float viewWidth = scroll->viewport->ResolvedSize().x;
    // If the whole track fits there is nothing to scroll, and the division below would be by zero
    // or less.
    if (viewWidth >= kTrackWidth) return;
    // Turns the wanted left edge into a share of the way that can be scrolled. With a view of
    // 1000, tier 1 would need 113 - 500, which is below 0, so the track rests at its start.
    scroll->SetNormalizedPosition({Clamp01((CenterOf(tier) - viewWidth / 2) / (kTrackWidth - viewWidth)), 0});
}

// Needs a tier from 1 to kTiers, as the index is not checked. The same goes for PunchNode.
void PassTrack::PunchCards(int tier) const {
    cols[tier - 1].free.Punch();
    cols[tier - 1].prem.Punch();
}

void PassTrack::PunchNode(int tier) const { UiJuice::Punch(cols[tier - 1].node, 0.12f); }

}  // namespace vandrel
