/*
 * Keeps story progress in stored preferences with no cached copy, so each query reads the value as
 * it stands now. The record functions write the same keys that the queries read, and
 * AvailableSideQuests combines them with the quest table. PrepareNewRun resets only what belongs
 * to a single run; side quest flags, choices and memory orbs are not touched.
 */
#include "game/progress/story_progress.h"

#include "engine/device/preferences.h"
#include "game/progress/story_data.h"

namespace vandrel::StoryProgress {
namespace {

constexpr std::string_view kChapterKey = "Story_Chapter";
constexpr std::string_view kDoneKey = "Story_Done";
constexpr std::string_view kEverDoneKey = "Story_EverDone";
constexpr std::string_view kPlusKey = "Story_Plus";
constexpr std::string_view kPlusDoneKey = "Story_PlusDone";
constexpr std::string_view kUnseenPaidKey = "Story_UnseenPaid";

bool IsOpen(const StoryData::Quest& quest) {
    // A quest with unlockAfterChapter 3 opens at 3 finished chapters, not at 2. New Game+ sets the
    // count back to 0, so unfinished side quests close again until the chapters are replayed.
    return ChaptersDone() >= quest.unlockAfterChapter && !SideDone(quest.id) &&
           (!quest.requirement || quest.requirement());
}

}  // namespace

int ChaptersDone() { return Clamp(Preferences::GetInt(kChapterKey), 0, StoryData::kChapterCount); }
bool StoryDone() { return Preferences::GetFlag(kDoneKey); }
bool EverDone() { return Preferences::GetFlag(kEverDoneKey); }
bool PlusDone() { return Preferences::GetFlag(kPlusDoneKey); }
bool Plus() { return Preferences::GetFlag(kPlusKey); }

std::string SideKey(std::string_view id) { return std::string("Story_Side_").append(id); }

bool SideDone(std::string_view id) { return Preferences::GetFlag(SideKey(id)); }

std::vector<const StoryData::Quest*> AvailableSideQuests(const StoryData::Quest* running) {
    std::vector<const StoryData::Quest*> available;
    for (const StoryData::Quest& quest : StoryData::SideQuests()) {
        // This compares addresses, so `running` must point into the SideQuests table; a copy of
        // the quest would not be left out.
        if (&quest != running && IsOpen(quest)) available.push_back(&quest);
    }
    return available;
}

bool UnseenBonusDue() { return !Preferences::GetFlag(kUnseenPaidKey); }

void RecordUnseenBonusPaid() { Preferences::StoreFlag(kUnseenPaidKey); }

void RecordChaptersDone(int chapters) { Preferences::StoreInt(kChapterKey, chapters); }

void RecordSideDone(std::string_view id) { Preferences::StoreFlag(SideKey(id)); }

void RecordStoryDone() {
    Preferences::SetFlag(kDoneKey, true);
    Preferences::SetFlag(kEverDoneKey, true);
    // The first finish leaves this unset, since New Game+ turns on only in PrepareNewRun.
    if (Plus()) Preferences::SetFlag(kPlusDoneKey, true);
    Preferences::Save();
}

void PrepareNewRun() {
    // A second call in a row stops here, because the first one cleared the done flag.
    if (!StoryDone()) return;
    Preferences::SetInt(kChapterKey, 0);
    Preferences::SetFlag(kDoneKey, false);
    Preferences::SetFlag(kUnseenPaidKey, false);
    Preferences::StoreFlag(kPlusKey);
}

}  // namespace vandrel::StoryProgress
