/*
 * Builds the translated texts that open and close a chapter or memory: title cards, recaps and the
 * lines of the summary. They are read from StoryData and StoryProgress at the moment of the call,
 * so choices, endings and counts must be recorded first. One table of choices serves both the
 * recap and the summary.
 */
#include "game/story/story_cards.h"

#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/time.h"
#include "game/core/loc.h"
#include "game/progress/story_progress.h"

namespace vandrel::StoryCards {
namespace {

constexpr int kLastChapter = StoryData::kChapterCount - 1;

// Indexed by chapter, so the order matters: each entry tells what came before the chapter at its
// index.
constexpr std::array<const char*, StoryData::kChapterCount> kRecaps{
    "The hunt was good today. Ashka flies home to her five eggs.",
    "Previously: raiders stole Ashka's five eggs and scattered them across the land.",
    "Previously: Ember is home, found under the desert dunes. Four eggs are still out there.",
    "Previously: Pip's cry led Ashka through the Valley of Echoes. Two eggs are home.",
    "Previously: Sorrel survived the Stonefang forest, cracked but alive. The raiders answer to a chief.",
    "Previously: the Raider Chief is beaten and Wren is home. Ash was taken to Frostpeak.",
    "Previously: all five eggs are back in the nest. Tonight, they hatch.",
};

/// How each option of a choice reads in its chapter's summary, and in the recap of the chapter after.
struct ChoiceWords {
    // Must equal the choiceId of the step that offers the choice.
    std::string_view id;
    // Indexed by the option picked, 0 or 1, as is recap.
    std::array<const char*, 2> summary;
    // Index of the chapter whose recap mentions the choice.
    int recapChapter;
    std::array<const char*, 2> recap;
};

constexpr ChoiceWords kChoiceWords[] = {
    {"wounded",
     {"Spared the wounded raider", "Finished the wounded raider"},
     2,
     {"A wounded raider you spared flew home to his hatchlings.", "No raider who guarded Ember lived to tell of it."}},
    {"huts",
     {"Left the hideout standing", "Burned the hideout"},
     4,
     {"You left the raiders' hideout standing.", "The raiders' hideout burned to the ground."}},
    {"chief",
     {"Spared the Raider Chief", "Ended the Raider Chief"},
     5,
     {"You spared the Raider Chief.", "The Raider Chief is dead."}},
};

// Gives nothing for a value other than 0 or 1, so the result can index the two-entry arrays
// without a further check.
std::optional<int> Picked(const ChoiceWords& choice) {
    const int option = StoryData::ChoiceOf(choice.id);
    return option == 0 || option == 1 ? std::optional(option) : std::nullopt;
}

std::string Gold(const std::string& text) { return "<color=#FFD27A>" + text + "</color>"; }

std::string MercyCount() { return Loc::T(Format("Mercy shown: {0}/3", StoryData::Mercy())); }

std::string SideQuestCount() {
    int done = 0;
    int all = 0;
    for (const StoryData::Quest& quest : StoryData::SideQuests()) {
        // A bool adds 0 or 1. Secret quests stay out of both numbers: six quests, one of them
        // secret, with two of the others done give 2/5.
        all += !quest.secret;
        done += !quest.secret && StoryProgress::SideDone(quest.id);
    }
    return Loc::T(Format("Side quests: {0}/{1}", done, all));
}

}  // namespace

TitleCard ChapterCard(int chapterIndex) {
    TitleCard card{.title = Loc::T(StoryData::Chapters().at(chapterIndex).title), .recap = Recap(chapterIndex)};
    // Splits the title after translation, so a translation needs its own colon to give a subtitle.
    // "Chapter 2: Echoes" becomes "CHAPTER 2" over "Echoes"; with no colon, or one in first place,
    // the title stays whole.
    if (const std::size_t colon = card.title.find(':'); colon > 0 && colon != std::string::npos) {
        const std::string whole = card.title;
        card.title = ToUpper(Trim(whole.substr(0, colon)));
        card.subtitle = Trim(whole.substr(colon + 1));
    }
    // Added after the split, so the prefix isn't capitalised and can't disturb the search for the
    // colon.
    if (StoryProgress::Plus()) card.title = Loc::T("New Game+") + " · " + card.title;
    return card;
}

TitleCard MemoryCard(const StoryData::Quest& memory) {
    return {Loc::T("MEMORY"), Loc::T(ReplaceAll(memory.title, "Memory: ", "")), Loc::T("You are Kael, years ago.")};
}

std::string Recap(int chapterIndex) {
    if (chapterIndex < 0 || chapterIndex > kLastChapter) return {};
    std::string recap = Loc::T(kRecaps[chapterIndex]);
    for (const ChoiceWords& choice : kChoiceWords) {
        const auto option = Picked(choice);
        if (option && choice.recapChapter == chapterIndex) recap += "\n" + Loc::T(choice.recap[*option]);
    }
    return chapterIndex == kLastChapter ? recap + "\n" + MercyCount() : recap;
}

std::string EndingsCount() {
    return Loc::T(Format("Endings {0}/{1}", StoryData::EndingsSeen(), StoryData::Endings().size()));
}

std::vector<std::string> SummaryLines(const StoryTrack& track, int coins, int gems) {
    const int seconds = RoundToInt(Time::Now() - track.startTime);
    // 125 seconds read 2:05. Minutes aren't carried into hours, so 3700 seconds read 61:40.
    std::vector lines{Loc::T(Format("Time: {0}:{1:00}", seconds / 60, seconds % 60))};
    if (track.raidersDefeated > 0) lines.push_back(Loc::T(Format("Raiders defeated: {0}", track.raidersDefeated)));
    for (const StoryData::Step& step : track.quest->steps) {
        const ChoiceWords* choice = std::ranges::find(kChoiceWords, step.choiceId, &ChoiceWords::id);
        // A step without a known choice, or with one not yet made, adds no line.
        if (choice == std::end(kChoiceWords) || !Picked(*choice)) continue;
        lines.push_back(Loc::T("Choice") + Loc::Colon() + Loc::T(choice->summary[*Picked(*choice)]));
    }
    if (track.ChapterIndex() == kLastChapter) {
        // Reads the last ending recorded, so this playthrough's ending must be stored before the
        // summary is built.
        lines.push_back(Loc::T("Ending") + Loc::Colon() +
                        Gold(Loc::T(StoryData::GetEnding(StoryData::LastEnding()).title)));
        lines.insert(lines.end(), {MercyCount(), EndingsCount(), SideQuestCount()});
    }
    lines.push_back(Loc::T(Format("Kael's memories: {0}/{1}", StoryData::SecretsFound(), StoryData::Secrets().size())));
    lines.push_back(Gold(Loc::PlusCoins(coins) + "   " + Loc::PlusGems(gems)));
    return lines;
}

}  // namespace vandrel::StoryCards
