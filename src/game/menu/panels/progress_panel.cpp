/*
 * Fills a menu panel with a two-column sheet of statistics, a list of achievements and a grid of
 * skin buttons. BuildContent lays out the fixed parts and keeps references to them, and the
 * Refresh methods then write texts, rows and button states from the progress modules, so no
 * progress is stored here. Building has to come first, because refreshing dereferences the labels
 * and buttons that building stores. OnOpen claims what is due and writes the claim line, which
 * refreshing leaves alone. A tap on a skin equips it and redraws all three areas.
 */
#include "game/menu/panels/progress_panel.h"

#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/loc.h"
#include "game/menu/panels/achievement_icon.h"
#include "game/progress/ability_tree.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/hard_mode_progress.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/panel_parts.h"
#include "game/ui/rich_text.h"
#include "game/world/explore/open_world_daily_challenges.h"

namespace vandrel {
namespace {

// Up to 14 skins share one row of taller buttons; a 15th splits them into rows of 8 and 7.
constexpr int kMostSkinsInOneRow = 14;
constexpr float kEmblemSize = 68;

// The label points to a string literal, so it needs no owner. The value is a string of its own
// because most values are formatted on the spot.
struct Statistic {
    const char* label;
    std::string value;
};

std::string OutOf(int count, int total) { return Format("{0}/{1}", count, total); }
// Any count other than zero reads as defeated.
std::string Defeated(int defeated) { return defeated ? "Defeated" : "-"; }

// Reads every figure afresh on each call. The order here is the order of the lines on the sheet.
std::vector<Statistic> Statistics() {
    // Read once, as it decides between a time and "-" and also supplies the time. Zero or less
    // means there is no time to show.
    const float raceBest = OpenWorldProgress::RaceBest();
    return {
        {"Regions discovered", OutOf(OpenWorldProgress::Regions(), 4)},
        {"Dragon eggs", OutOf(OpenWorldProgress::Eggs(), 30)},
        {"Secrets", OutOf(OpenWorldProgress::Secrets(), 5)},
        {"Camps cleared", OutOf(OpenWorldProgress::CampsCleared(), 6)},
        {"Ring race golds", OutOf(OpenWorldProgress::RaceGolds(), 6)},
        {"Treasure chests", OutOf(OpenWorldProgress::Chests(), 6)},
        {"Elder Wyrm", Defeated(OpenWorldProgress::ElderWyrm())},
        {"Frost Wyrm", Defeated(OpenWorldProgress::FrostWyrm())},
        {"Baby dragon", DragonAbilities::kHatcheryStageNames.at(DragonAbilities::HatcheryStage())},
        {"Arena best", std::to_string(OpenWorldProgress::ArenaBest())},
        {"Race best time", raceBest > 0 ? MinutesAndSeconds(raceBest, 1) : "-"},
        {"Story chapters", OutOf(StoryProgress::ChaptersDone(), StoryData::kChapterCount)},
        {"Dragon Pass tier", OutOf(DragonPass::Tier(), DragonPass::kTiers)},
        {"Skill levels", std::to_string(AbilityTree::TotalLevels())},
        {"Hard levels cleared", std::to_string(HardModeProgress::LevelsCleared())},
        {"Daily streak", Format("{0} days", OpenWorldDailyChallenges::Streak())},
        {"Dragon level", OutOf(DragonLevels::Level(DragonLevels::Selected()), DragonLevels::kMaxLevel)},
    };
}

/// A skin's tint, which may exceed 1, as ink for a label.
Color LabelInk(Color tint) { return tint.Shaded(0.85f / std::max({tint.r, tint.g, tint.b})); }

}  // namespace

// The areas are fractions of the panel with y pointing up: the skins take the bottom 27%, the
// other two share the rest, and gaps of 3% keep them apart.
void ProgressPanel::BuildContent() {
    LimitHeight();
    BuildJourney(Area(0, 0.3f, 0.36f, 1));
    BuildAchievements(Area(0.39f, 0.3f, 1, 1));
    BuildSkins(Area(0, 0, 1, 0.27f));
}

// The names and the values are two labels laid over the same sheet, one aligned left and one
// right, and line n of one belongs to line n of the other. Wrapping stays off because a wrapped
// name would push all later names out of step with their values.
void ProgressPanel::BuildJourney(UiRect& area) {
    Heading(area, "Your journey");
    UiRect& sheet = UiKit::Stretch(UiKit::Row(BelowHeading(area), 0, 0, 0, 0, 0, 0));
    const auto addColumn = [&](Color color, Align align) -> RichLabel& {
        RichLabel& column = UiKit::Text(sheet, "", UiKit::Small, color, align);
        UiKit::Stretch(column, 28, 18, 28, 20);
        column.overflow = TextLabel::Overflow::Spill;
        column.autoSize = Range{12, 24};
        column.wrap = false;
        return column;
    };
    statNames = addColumn(Muted(), Align::Left);
    statValues = addColumn(TextCol(), Align::Right);
    statValues->bold = true;
}

void ProgressPanel::BuildAchievements(UiRect& area) {
    achHeading = Heading(area, "Achievements");
    claimLine = UiKit::Text(area, "", 24, Good(), Align::Right);
    claimLine->bold = true;
    // Both anchors sit on the top edge, so the -50 makes a strip 50 units high, on the heading's
    // level.
    RectOf(*claimLine).Stretch({0, 1}, {1, 1}, {0, -50, 0, 0});
    achList = PanelParts::SunkenList(BelowHeading(area), 8);
}

// Creates the buttons in the order of SkinNames. RefreshSkins relies on that, as it finds each
// button's skin by index alone.
void ProgressPanel::BuildSkins(UiRect& area) {
    Heading(area,
            "Dragon skins  <size=70%><color=#A8A0BC>(unlock with achievements and the Dragon Pass)</color></size>");
    UiRect& body = BelowHeading(area);
    const std::vector<std::string>& skins = OpenWorldProgress::SkinNames();
    const int count = static_cast<int>(skins.size());
    const bool twoRows = count > kMostSkinsInOneRow;
    // Rounds up, so that with an odd count the upper row gets the extra skin.
    const int perRow = twoRows ? (count + 1) / 2 : count;
    const Vec2 size = twoRows ? Vec2(132, 66) : Vec2(132, 96);
    for (int i = 0; i < count; ++i) {
        // The skin's name is copied into the callback, which runs long after this loop has ended.
        Button& button = UiKit::Btn(body, skins[i], UiKit::Style::Gray, size.x, size.y,
                                    [self = Ref(this), skin = skins[i]] { self->Equip(skin); });
        const float height = !twoRows ? 0.5f : i < perRow ? 0.76f : 0.24f;
        // Centres each button in its share of the width. With 15 skins perRow is 8, so i = 8
        // starts the lower row at x = 0.5 / 8 = 0.0625 and height 0.24.
        RectOf(button).Place({(i % perRow + 0.5f) / perRow, height}, {}, size);
        RichLabel& label = *button.Owner().GetBelow<RichLabel>();
        label.autoSize = Range{12, twoRows ? 20 : label.fontSize};
        label.font = Font::Text;
        PanelParts::DimGently(button);
        skinButtons.emplace_back(button);
    }
}

// The sum is only for the message; no balance is changed here. Two claimed achievements of 10 and
// 25 gems read "+35 gems". With nothing claimed the line is emptied, so the message of an earlier
// opening does not linger.
void ProgressPanel::OnOpen() {
    const auto claimed = OpenWorldProgress::ClaimNew();
    int gems = 0;
    for (const OpenWorldProgress::Achievement* achievement : claimed) gems += achievement->gems;
    claimLine->text = claimed.empty() ? "" : Loc::T(Format("New achievements!  +{0} gems", gems));
}

void ProgressPanel::Refresh() {
    RefreshJourney();
    RefreshAchievements();
    RefreshSkins();
}

// Adds one name and one value per statistic, which keeps the two columns equally long. Values are
// translated too, because some are words, such as "Defeated".
void ProgressPanel::RefreshJourney() {
    std::vector<std::string> names, values;
    for (const Statistic& statistic : Statistics()) {
        names.push_back(Loc::T(statistic.label));
        values.push_back(Loc::T(statistic.value));
    }
    statNames->text = Join(names, "\n");
    statValues->text = Join(values, "\n");
}

void ProgressPanel::RefreshAchievements() {
    // The rows are made anew on each refresh, so without this the list would grow by a full set
    // every time.
    PanelParts::ClearRows(achList);
    int reached = 0;
    for (const OpenWorldProgress::Achievement& achievement : OpenWorldProgress::All()) {
        AddAchievementRow(achievement);
        // Done() counts as 1 or 0.
        reached += achievement.Done();
    }
    const int total = static_cast<int>(OpenWorldProgress::All().size());
    achHeading->text = Loc::T("Achievements") + "  " + RichText::Colored(OutOf(reached, total), Muted());
}

void ProgressPanel::AddAchievementRow(const OpenWorldProgress::Achievement& achievement) {
    const bool done = achievement.Done();
    UiRect& row = UiKit::ListRow(achList, 86, done);
    PanelParts::RowEmblem(row, AchievementIcon(achievement.id),
                          done ? "frame_itemframe_green" : "frame_itemframe_01_n_blue", kEmblemSize);
    const std::string task =
        RichText::Bold(Loc::T(achievement.name)) + "\n" + RichText::Aside(Loc::T(achievement.how), Muted());
    UiKit::RowText(row, task, 26, done ? Good() : TextCol(), PanelParts::BesideEmblem(kEmblemSize), 300, Align::Left);

    // The prize is built from the inside out: the gems, then a smaller line for the skin if there
    // is one. Once done, all of that shrinks again and moves below "DONE".
    std::string prize = "+" + Loc::T(Format("{0} gems", achievement.gems));
    if (!achievement.skin.empty()) prize += "\n" + RichText::Scaled(Loc::T(Format("{0} skin", achievement.skin)), 80);
    if (done) prize = RichText::Colored(Loc::T("DONE"), Good()) + "\n" + RichText::Scaled(prize, 70);
    RichLabel& label = UiKit::RowText(row, prize, 24, Gold(), 0, 26, Align::Right);
    label.bold = true;
    label.autoSize = Range{18, 24};
}

void ProgressPanel::RefreshSkins() {
    const std::string equipped = OpenWorldProgress::EquippedSkin();
    // Pairs button i with name i, so the list of names must keep the length and order it had when
    // the buttons were built.
    for (int i = 0; i < std::ssize(skinButtons); ++i) {
        const std::string& skin = OpenWorldProgress::SkinNames()[i];
        Button& button = *skinButtons[i];
        UiKit::SetStyle(button, skin == equipped ? UiKit::Style::Yellow : UiKit::Style::Gray);
        button.interactable = OpenWorldProgress::SkinUnlocked(skin);
        RichLabel& label = *button.Owner().GetBelow<RichLabel>();
        // The buttons outlive a refresh, so an outline from an earlier one has to go before the
        // skip below; otherwise a skin that has just been equipped would keep it.
        label.outline.reset();
        if (!button.interactable || skin == equipped || skin == OpenWorldProgress::kNaturalSkin) continue;
        // LabelInk scales by the strongest channel: for a tint of (1.7, 0.85, 0.34) the factor is
        // 0.85 / 1.7 = 0.5, which brings the peak down to 0.85.
        label.color = LabelInk(OpenWorldProgress::SkinColor(skin));
        label.outline = TextEdge{label.color.Shaded(0.2f), 2.5f};
    }
}

// Saves the choice before refreshing, because RefreshSkins reads the equipped skin back to decide
// which button turns yellow.
void ProgressPanel::Equip(const std::string& skin) {
    OpenWorldProgress::SetEquippedSkin(skin);
    Refresh();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
}

}  // namespace vandrel
