/*
 * Fills the quest and region tabs with scrolling rows. BuildQuests gathers the story, daily
 * challenges, bounties and activities, mostly as Quest values that Row draws alike. A quest with a
 * target gets a button that sets the waypoint there and turns to the map tab. Region rows come
 * straight from the atlas's progress. Rows are plain text written once, so a change needs a
 * rebuild, as the difficulty button asks for through Refresh.
 */
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"
#include "game/progress/treasure_keys.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/open_world_bounties.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_treasure.h"
#include "game/world/explore/world_map_page.h"
#include "game/world/open_world_atlas.h"

namespace vandrel {
namespace {

using UiKit::Style;

constexpr float kTextSize = 28;
constexpr float kTextInset = 30;
constexpr float kButtonInset = 300;
constexpr Color kLiberatedColor{0.45f, 1, 0.5f};
constexpr Color kProgressColor{1, 0.8f, 0.3f};

// Translates the label itself, so callers pass the English text.
void AddRowButton(UiNode row, std::string_view label, Style style, Action onClick) {
    UiKit::RowButton(row, Loc::T(label), style, 240, 78, std::move(onClick), nullptr, 20);
}

void AddBar(UiNode row, float fraction, Color color) {
    Image& bar = UiKit::Img(row, "Bar", nullptr);
    bar.color = kBlack.WithAlpha(0.45f);
    // Both anchors lie on the row's lower edge, so the insets alone set the height: from 12 to 22
    // above it, ten units.
    RectOf(bar).Stretch({0, 0}, {1, 0}, {kTextInset, 12, kTextInset, -22});
    Image& fill = UiKit::Img(bar, "Fill", nullptr);
    fill.color = color;
    // The right anchor is the fraction itself, so 0.25 fills the left quarter at any row width.
    // Clamping keeps the fill inside the bar.
    RectOf(fill).Stretch({0, 0}, {Clamp01(fraction), 1});
}

std::string DescribeParts(const OpenWorldAtlas::RegionProgress& region) {
    std::vector<std::string> texts;
    for (const auto& part : region.parts)
        texts.push_back(Format("{0} {1}/{2}", Loc::T(part.name), part.done, part.total));
    return Join(texts, "  ·  ");
}

}  // namespace

// Expects title and detail already translated, but the label in English, because the map tab
// translates it when it writes the waypoint's line.
void WorldMapPage::Row(const Quest& quest) {
    UiRect& row = UiKit::ListRow(list, 104, quest.highlight);
    const std::string text = Format("<b>{0}{1}</b>\n{2}", quest.done ? "<color=#8CFF8C>✔</color> " : "", quest.title,
                                    Muted(quest.detail, 82));
    // Text leaves 300 units free on the right for the button, or the plain margin of 30 when there
    // is none.
    UiKit::RowText(row, text, kTextSize, TextColor(), kTextInset, quest.target ? kButtonInset : kTextInset,
                   Align::Left);
    if (!quest.target) return;
    // Takes a copy of the quest, since the button outlives the caller's. The waypoint is set
    // before the tab changes, so the map is drawn with it.
    AddRowButton(row, "Track", Style::Green, [self = Ref(this), quest] {
        SetWaypoint(*quest.target, quest.label);
        self->ShowTab(Tab::Map);
    });
}

void WorldMapPage::BuildQuests() {
    // Has to exist first, because every row is added to `list`.
    list = UiKit::ScrollList(area, 10);
    AddStoryRows();
    AddDailyRows();
    AddActivityRows(Activities::Running());
}

void WorldMapPage::AddStoryRows() {
    if (const auto story = ActiveStory()) {
        // The values stand for title, detail, target, label and highlight. A chapter without a
        // target still gets its row, but no button.
        Row({Loc::T(story->title), story->objective, story->target, "Story", true});
    } else if (!StoryProgress::StoryDone()) {
        // Shown while no chapter is running and the story is unfinished: with two chapters done it
        // names chapter 3. Once the story is done neither row appears.
        Row({Loc::T("Story: Ashka's Clutch"),
             Loc::T(Format("Chapter {0} of {1}: play Story from the menu", StoryProgress::ChaptersDone() + 1,
                           StoryData::kChapterCount))});
    }

    UiRect& row = UiKit::ListRow(list, 96);
    const std::string text = Format("<b>{0}</b>{1}{2}", Loc::T("Story difficulty"), Loc::Colon(),
                                    Loc::T(StoryData::kDifficultyNames.at(StoryData::D())));
    UiKit::RowText(row, text, kTextSize, TextColor(), kTextInset, kButtonInset, Align::Left);
    AddRowButton(row, "Change", Style::Yellow, [self = Ref(this)] {
        // Steps through the names and returns from the last to the first. Refresh then rewrites
        // the row with the new name.
        StoryData::SetDifficulty((StoryData::D() + 1) % static_cast<int>(StoryData::kDifficultyNames.size()));
        OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
        self->Refresh();
    });
}

void WorldMapPage::AddDailyRows() {
    using Daily = OpenWorldDailyChallenges;
    const std::vector<Daily::Challenge> today = Daily::Pick(Daily::DefaultPool(), Clock::Now());
    // The slot number ties a challenge to its stored progress, so the order that Pick gives must
    // be kept.
    for (int slot = 0; slot < std::ssize(today); ++slot) {
        const int target = today[slot].target;
        const bool done = Daily::DoneToday(slot);
        Row({.title = Loc::T("Daily") + Loc::Colon() + Loc::T(Daily::Describe(today[slot])),
             .detail = done ? Loc::T("Done!") : Format("{0}/{1}", std::min(Daily::ProgressToday(slot), target), target),
             .done = done});
    }
    for (int slot = 0; slot < OpenWorldBounties::kSlots; ++slot) {
        if (OpenWorldBounties::HasJob(slot)) Row({Loc::T("Bounty"), Loc::T(OpenWorldBounties::JobText(slot))});
    }
}

void WorldMapPage::AddActivityRows(const Activities& activities) {
    // Adds one row for a whole kind of errand: `left` is a pattern that takes the open count, and
    // `none` replaces it at zero, when the row also counts as done. The button leads to the open
    // errand nearest to the player.
    const auto addTally = [&](const Errands& errands, const char* title, const char* left, const char* none,
                              const char* label) {
        const int open = CountOpen(errands);
        Row({Loc::T(title), Loc::T(open > 0 ? Format(left, open) : none), NearestOpen(errands, PlayerPosition()), label,
             false, open == 0});
    };
    if (activities.camps)
        addTally(activities.Camps(), "Raider camps", "{0} left to clear", "All cleared!", "Raider camp");
    if (activities.races)
        addTally(activities.CoursesWithWeekly(), "Ring races", "{0} to finish", "All finished!", "Ring race");

    for (const OpenWorldBoss* boss : activities.bosses) {
        Quest quest{.title = Loc::T(boss->bossName), .label = boss->bossName};
        // Defeat is tested first, so a beaten boss is never offered as a target. Only one that is
        // awake and unbeaten gets the button.
        if (boss->EverDefeated()) {
            quest.detail = Loc::T("Defeated");
            quest.done = true;
        } else if (boss->IsUnlocked()) {
            quest.detail = Loc::T("Awake: find its lair");
            quest.target = boss->Lair();
        } else if (boss->unlockHint.empty()) {
            quest.detail = Loc::T("Locked: clear raider camps first");
        } else {
            // A boss that other deeds wake says which.
            quest.detail = Loc::T("Locked") + Loc::Colon() + Loc::T(boss->unlockHint);
        }
        Row(quest);
    }

    if (!activities.treasure) return;
    const Errands chests = activities.Chests();
    const int keys = TreasureKeys::Count();
    Row({.title = Loc::T("Treasure chests"),
         .detail = Loc::T(Format("{0} closed, keys: {1}", CountOpen(chests), keys)),
         .target = keys > 0 ? NearestOpen(chests, PlayerPosition()) : std::nullopt,
         .label = "Treasure chest",
         .done = CountOpen(chests) == 0});
}

void WorldMapPage::BuildRegions() {
    list = UiKit::ScrollList(area, 12);
    const OpenWorldAtlas* atlas = OpenWorldAtlas::Instance();
    if (!atlas) return;
    const std::string reward =
        Loc::T(Format("100%: +{0} coins +{1} gems", OpenWorldAtlas::LiberationCoins, OpenWorldAtlas::LiberationGems));
    for (const OpenWorldAtlas::RegionProgress& region : atlas->Regions()) {
        const bool liberated = OpenWorldAtlas::Liberated(region.name);
        const std::string status =
            liberated ? Format("<size=80%><color=#8CFF8C>{0}</color></size>", Loc::T("Liberated!")) : Muted(reward, 80);
        // Rounded down, so that 99.9 reads as 99% and a region does not claim 100% too early.
        const std::string text = Format("<b>{0}</b>  <color=#FFD27A>{1}</color>   {2}\n{3}", Loc::T(region.name),
                                        Loc::T(Format("Liberated: {0}%", FloorToInt(region.Percent()))), status,
                                        Muted(DescribeParts(region), 74));
        UiRect& row = UiKit::ListRow(list, 140, liberated);
        UiKit::RowText(row, text, kTextSize, TextColor(), kTextInset, kTextInset, Align::Left);
        // Percent runs to 100 and the bar wants a fraction: 45 becomes 0.45.
        AddBar(row, region.Percent() / 100, liberated ? kLiberatedColor : kProgressColor);
    }
}

}  // namespace vandrel
