/*
 * Builds the journal's list of entries, one function for each section. An entry's texts are fixed
 * when the list is built, while its unlocked function is called later and looks up the progress at
 * that moment. Entries builds the list on its first call and hands out the same one from then on.
 * The story section is made from StoryData's secrets and endings, and the other four are written
 * out here.
 */
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/progress/journal_data.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"
#include "game/progress/world_flags.h"

namespace vandrel::JournalData {
namespace {

std::function<bool()> AfterChapter(int number) {
    // Captures the number by value, because the function runs long after this call has returned.
    return [number] { return Chapter(number); };
}

// The name is both the title shown and the name by which the region's flag is looked up. Changing
// a title here would therefore ask for another flag, and the entry would stay locked for a region
// discovered under the old name.
Entry RegionEntry(const char* name, const char* text) {
    // Captures the pointer and not the text, so the name must outlive the list, as a string
    // literal does.
    return {Section::Places, name, text, [name] { return Region(name); }, "Discover the region"};
}

// `stone` counts from 0 and is the index of the stone's place in kLoreStones.
Entry LoreEntry(int stone, const char* title, const char* text) {
    return {Section::Lore, title, text, [stone] { return LoreFound(stone); }, "Find a hidden lore stone"};
}

// Ashka is open from the start and so needs no hint. The others open one by one after chapters 1
// to 6, and each hint must name the same chapter as its condition.
std::vector<Entry> FamilyEntries() {
    return {
        {Section::Family, "Ashka",
         "A sand-scaled mother dragon who hunts the desert at dawn. Fierce with raiders, gentle with her clutch, she "
         "keeps a promise she made to Kael.",
         [] { return true; }},
        {Section::Family, "Kael",
         "Ashka's mate. He held back a storm on the valley's highest peak so his family could escape, and never came "
         "down again. She still talks to him when the wind is quiet.",
         AfterChapter(1), "Play the story"},
        {Section::Family, "Ember",
         "The first egg Ashka brought home, found under the desert dunes. Ember has Kael's stubbornness and the "
         "warmest shell of the clutch.",
         AfterChapter(2), "Story chapter 2"},
        {Section::Family, "Pip",
         "The smallest of the five and always the loudest. Pip's cry echoed through the valley until Ashka followed it "
         "home.",
         AfterChapter(3), "Story chapter 3"},
        {Section::Family, "Sorrel",
         "Rescued from the burning Stonefang forest with a cracked shell. Sorrel never gave up, and neither did Ashka.",
         AfterChapter(4), "Story chapter 4"},
        {Section::Family, "Wren",
         "Taken from the Raider Chief's own claws. Wren shakes at loud noises, but sleeps soundly under Ashka's wing.",
         AfterChapter(5), "Story chapter 5"},
        {Section::Family, "Ash",
         "Ashka's firstborn, carried to the frozen north by the raiders. Ash looks just like Kael.", AfterChapter(6),
         "Story chapter 6"},
    };
}

// The first four open when their region is discovered. Kael's Peak hangs on a side quest instead,
// so it is written out without RegionEntry.
std::vector<Entry> PlacesEntries() {
    return {
        RegionEntry("Sunscorch Desert",
                    "Endless dunes and stone towers. Warm air rises from the sand: ride the thermals to climb without "
                    "flapping."),
        RegionEntry("Emerald Valley",
                    "Green cliffs and hidden hollows. Sound bounces between the walls, and its highest peak is where "
                    "Kael fell."),
        RegionEntry("Stonefang Forest",
                    "Tall pines around old huts. The raiders hid here, and their shacks still burn easily."),
        RegionEntry("Frostpeak", "Snow, ice and sudden gusts of wind. Cold enough to kill an egg in a single night."),
        {Section::Places, "Kael's Peak",
         "The highest point of the Emerald Valley. Ashka promised to bring her hatchlings here one day, so they could "
         "meet their father.",
         [] { return StoryProgress::SideDone("side_kael"); }, "Side quest: Where Kael Fell"},
    };
}

// The raiders open in two ways, by the story's second chapter or by clearing camp 0, so either way
// of playing reveals them. The chief needs his chapter, and the two wyrms need their own defeat.
std::vector<Entry> FoesEntries() {
    return {
        {Section::Foes, "Raiders",
         "Wild dragons who steal eggs and sell them to the north. They camp in pairs and threes, and always guard what "
         "they've stolen.",
         [] { return Chapter(2) || Preferences::GetFlag(WorldFlags::CampCleared(0)); }, "Fight the raiders"},
        {Section::Foes, "Raider Chief",
         "An old scarred wyrm who leads the raiders from the far edge of the desert. Big, cruel and proud of it.",
         AfterChapter(5), "Story chapter 5"},
        {Section::Foes, "Elder Wyrm",
         "An ancient dragon who wakes when the camps fall. It calls its young for help when it's hurt.",
         [] { return Preferences::GetFlag(WorldFlags::kElderWyrmDefeated); }, "Defeat the Elder Wyrm"},
        {Section::Foes, "Frost Wyrm",
         "The Elder Wyrm's cold cousin in Frostpeak. Its breath is said to have frozen the raiders' first chief solid.",
         [] { return Preferences::GetFlag(WorldFlags::kFrostWyrmDefeated); }, "Defeat the Frost Wyrm"},
    };
}

// The numbers run from 0 to 11, one for each place in kLoreStones, and follow the order of the
// list. A new stone needs both a place there and an entry at the same position here.
std::vector<Entry> LoreEntries() {
    return {
        LoreEntry(0, "The First Flight",
                  "Long ago, dragons could not fly. The first to leap from Frostpeak's summit fell for a day and a "
                  "night, until the wind learned her name and carried her."),
        LoreEntry(1, "Why the Sand is Warm",
                  "The desert remembers an old dragon who slept there for a thousand years. Her warmth still rises "
                  "from the dunes, lifting young wings."),
        LoreEntry(2, "The Valley Echo",
                  "Valley dragons once spoke only in echoes. A word said in the Emerald Valley comes back three times, "
                  "so they learned to say kind things."),
        LoreEntry(3, "Nest Songs",
                  "Every mother dragon hums one song to her clutch before they hatch. Hatchlings remember it all their "
                  "lives and hum it to their own eggs."),
        LoreEntry(4, "The Raiders' Bargain",
                  "The first raider traded her own eggs for gold in the north. She was never warm again, and every "
                  "raider since has been cold inside."),
        LoreEntry(5, "Stonefang",
                  "The forest's name comes from a giant tooth of stone that once stood at its heart. A wyrm broke it "
                  "in anger, and the pieces became the hills."),
        LoreEntry(
            6, "The Elder's Sleep",
            "The Elder Wyrm sleeps while the raiders' camps stand. Some say the camps were built to keep it asleep."),
        LoreEntry(7, "Ice and Fire",
                  "Fire and ice breath come from the same flame. A dragon who has seen Frostpeak's cold learns to "
                  "breathe it."),
        LoreEntry(8, "Storm Wings",
                  "Dragons who fly through lightning storms come home with silver edges on their scales, for a day."),
        LoreEntry(9, "Kael's Promise",
                  "Before the storm, Kael carved a mark into a stone: five small circles and one large one. Ashka "
                  "found it years later."),
        LoreEntry(10, "The Thermals",
                  "Warm air rises where the ground is darkest. Old dragons climb the thermals to rest their wings and "
                  "watch over the land."),
        LoreEntry(11, "Where Wyrms Go",
                  "When a dragon grows very old, it flies north and becomes part of the mountains. Frostpeak, they "
                  "say, is full of grandparents."),
    };
}

// Takes what stands before the first colon for the speaker and drops it: "Kael: Look: the sea"
// becomes "Look: the sea". A line with no colon, or with one at its very start, is returned whole.
std::string WithoutSpeaker(std::string_view line) {
    const std::size_t colon = line.find(':');
    return std::string(colon == line.npos || colon == 0 ? line : Trim(line.substr(colon + 1)));
}

// Ids are compared as plain text, so they must match those in StoryData. Any other id gets the
// general hint.
const char* EndingHint(std::string_view id) {
    if (id == "sky") return "True ending: find all of Kael's memories";
    if (id == "peace") return "Ending: show mercy";
    if (id == "fury") return "Ending: show no mercy";
    return "Ending: finish the story";
}

std::vector<Entry> StoryEntries() {
    std::vector<Entry> entries;
    for (int index = 0; index < std::ssize(StoryData::Secrets()); ++index) {
        const StoryData::Secret& orb = StoryData::Secrets()[index];
        // Uses the memory's first line as the text, so each secret must have at least one. The
        // index is captured because SecretFound asks by position, which means the order of the
        // secrets decides which stored find belongs to which entry.
        entries.push_back({Section::Story, Format("Kael's memory: {0}", orb.title), WithoutSpeaker(orb.lines.front()),
                           [index] { return StoryData::SecretFound(index); },
                           "Find a silver memory orb in Story mode"});
    }
    for (const StoryData::Ending& ending : StoryData::Endings()) {
        // An ending that brings a skin names it in brackets after its text.
        const std::string text =
            ending.skin.empty() ? ending.journal : Format("{0} ({1} skin)", ending.journal, ending.skin);
        // Captures the ending by reference, and the entry lives until the program ends.
        // StoryData's endings must therefore stay where they are in memory; a list that is rebuilt
        // or returned by value would leave the reference dangling.
        entries.push_back({Section::Story, Format("Ending: {0}", ending.title), text,
                           [&ending] { return StoryData::EndingSeen(ending.id); }, EndingHint(ending.id)});
    }
    return entries;
}

std::vector<Entry> AllEntries() {
    std::vector<Entry> entries;
    // The order here is the order of the sections in the journal. The elements of a braced list
    // are const, so the entries are copied out of it and not moved, which happens just once.
    for (const auto& section : {FamilyEntries(), PlacesEntries(), FoesEntries(), LoreEntries(), StoryEntries()}) {
        entries.insert(entries.end(), section.begin(), section.end());
    }
    return entries;
}

}  // namespace

const std::vector<Entry>& Entries() {
    // Built on the first call, and never changed afterwards, so references to its entries stay
    // valid. The entries still unlock during play, since their functions read the progress on each
    // call.
    static const std::vector<Entry> entries = AllEntries();
    return entries;
}

}  // namespace vandrel::JournalData
