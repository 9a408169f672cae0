#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vandrel::StoryData {
struct Quest;
}

/// How far the player has come in the story. The story's runner writes it, and anyone may read it.
namespace vandrel::StoryProgress {

/// Of the current run.
int ChaptersDone();
bool StoryDone();
/// The story was finished at least once; and with New Game+ on.
bool EverDone();
bool PlusDone();
/// New Game+ is on. It stays on for good.
bool Plus();

std::string SideKey(std::string_view id);
bool SideDone(std::string_view id);
/// The side quests that can be started now, in table order, apart from the one that is running.
std::vector<const StoryData::Quest*> AvailableSideQuests(const StoryData::Quest* running = nullptr);

/// Whether the gems for passing the sentries unseen are still to be paid in this run. A chapter that was left and is
/// played again pays them no second time; the next run pays them again.
bool UnseenBonusDue();
void RecordUnseenBonusPaid();

void RecordChaptersDone(int chapters);
void RecordSideDone(std::string_view id);
void RecordStoryDone();
/// Call before launching story mode: after a finished run it starts New Game+ from the first chapter.
void PrepareNewRun();

}  // namespace vandrel::StoryProgress
