/*
 * Answers the journal's questions about stored progress and looks after the hatchling that the
 * player picked. Each hatchling has two stored numbers, its growth and the feeds since it last
 * grew, and FeedChosen moves both on.
 */
#include "game/progress/journal_data.h"

#include "engine/device/preferences.h"
#include "game/progress/story_progress.h"
#include "game/progress/world_flags.h"

namespace vandrel::JournalData {
namespace {

constexpr int kFeedsPerStage = 3;

std::string GrowthKey(int hatchling) { return "Hatchling_Growth_" + std::to_string(hatchling); }
std::string FeedsKey(int hatchling) { return "Hatchling_GrowthXp_" + std::to_string(hatchling); }

}  // namespace

int UnlockedCount() {
    return static_cast<int>(std::ranges::count_if(Entries(), [](const Entry& entry) { return entry.unlocked(); }));
}

bool Chapter(int number) {
    // A finished story, in this run or an earlier one, counts for every chapter number.
    return StoryProgress::ChaptersDone() >= number || StoryProgress::StoryDone() || StoryProgress::EverDone();
}

bool Region(std::string_view name) { return Preferences::GetFlag(WorldFlags::RegionDiscovered(name)); }

bool LoreFound(int stone) { return Preferences::GetFlag(WorldFlags::LoreStoneFound(stone)); }

bool CanPick() { return StoryProgress::StoryDone() || StoryProgress::PlusDone() || StoryProgress::EverDone(); }

int Pick() {
    // Callers index the tables with it.
    const int stored = Preferences::GetInt(kPickKey, -1);
    return stored >= 0 && stored < std::ssize(kHatchlings) ? stored : -1;
}

void SetPick(int hatchling) { Preferences::StoreInt(kPickKey, hatchling); }

int Growth(int hatchling) { return Clamp(Preferences::GetInt(GrowthKey(hatchling)), 0, kMaxGrowth); }

bool FeedChosen() {
    const int chosen = Pick();
    // A hatchling that is fully grown takes no more feeds, so its counter stays as it is.
    if (chosen < 0 || !CanPick() || Growth(chosen) == kMaxGrowth) return false;

    const int feeds = SaturatingAdd(Preferences::GetInt(FeedsKey(chosen)), 1);
    const bool grew = feeds >= kFeedsPerStage;
    // With 2 feeds stored at growth 1, the next feed makes 3: growth becomes 2, the counter
    // returns to 0 and the result is true.
    if (grew) Preferences::SetInt(GrowthKey(chosen), Growth(chosen) + 1);
    Preferences::StoreInt(FeedsKey(chosen), grew ? 0 : feeds);
    return grew;
}

}  // namespace vandrel::JournalData
