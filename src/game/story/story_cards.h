#pragma once

#include <string>
#include <vector>

#include "game/story/story_track.h"

/// The words that open and close a quest, translated.
namespace vandrel::StoryCards {

struct TitleCard {
    std::string title;
    std::string subtitle;
    std::string recap;
};

TitleCard ChapterCard(int chapterIndex);
TitleCard MemoryCard(const StoryData::Quest& memory);
/// What went before a chapter, the player's choices included. Empty for an index that is no chapter's.
std::string Recap(int chapterIndex);

/// For a chapter that has just been played through.
std::vector<std::string> SummaryLines(const StoryTrack& track, int coins, int gems);
/// "Endings 1/4".
std::string EndingsCount();

}  // namespace vandrel::StoryCards
