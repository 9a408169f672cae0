#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

/// The journal's entries, and the five hatchlings: which one flies with the player, and how far each has grown.
namespace vandrel::JournalData {

enum class Section { Family, Places, Foes, Lore, Story };

struct Entry {
    Section section = Section::Family;
    std::string title;
    std::string text;
    /// Reads the stored progress afresh.
    std::function<bool()> unlocked;
    /// Shown while it is locked.
    std::string hint;
};

inline constexpr std::array kHatchlings{"Ember", "Pip", "Sorrel", "Wren", "Ash"};
/// Tints, multiplied onto the hatchlings' models.
inline constexpr std::array<Color, kHatchlings.size()> kHatchlingColors{
    {{1.25f, 0.55f, 0.35f}, {1.3f, 1.15f, 0.5f}, {0.6f, 1.2f, 0.65f}, {0.65f, 0.8f, 1.3f}, {1.15f, 1.15f, 1.2f}}};
inline constexpr int kMaxGrowth = 5;
inline constexpr std::string_view kPickKey = "Hatchling_Pick";

/// World x and z. The k-th stone unlocks the k-th entry of Section::Lore.
inline constexpr std::array<Vec2, 12> kLoreStones{{{1205, 215},
                                                   {120, 380},
                                                   {60, 1450},
                                                   {560, 505},
                                                   {905, 60},
                                                   {940, 1460},
                                                   {690, 720},
                                                   {1040, 30},
                                                   {320, 980},
                                                   {470, 1180},
                                                   {400, 90},
                                                   {1180, 60}}};

const std::vector<Entry>& Entries();
int UnlockedCount();

/// That chapter was finished, in this run or an earlier one.
bool Chapter(int number);
/// That region was discovered.
bool Region(std::string_view name);
bool LoreFound(int stone);

/// Hatchlings can be chosen, flown with and fed once the story has been finished.
bool CanPick();
/// An index into kHatchlings, or -1 for none.
int Pick();
void SetPick(int hatchling);
int Growth(int hatchling);
/// After a hunt. Returns whether the chosen hatchling grew a stage, which every third feed does.
bool FeedChosen();

}  // namespace vandrel::JournalData
