#pragma once

#include <string>
#include <string_view>

#include "engine/scene/signal.h"

/// Each dragon's experience and level. A `dragon` is an index into the roster.
namespace vandrel::DragonLevels {

inline constexpr int kMaxLevel = 20;
/// The preference that holds the selected dragon.
inline constexpr std::string_view kSelectionKey = "Dragons";

/// Both 0 at the highest level.
struct LevelProgress {
    int into = 0;
    int need = 0;

    bool operator==(const LevelProgress&) const = default;
};

int Selected();
std::string Key(int dragon);
int Xp(int dragon);
/// The experience that leads from a level to the next.
constexpr int Need(int level) { return 60 * level + 40; }
int Level(int dragon);
LevelProgress Progress(int dragon);
/// "Lv 3".
std::string Label(int dragon);

/// Multipliers of health and damage, and of size.
float StatBonus(int dragon);
float ScaleBonus(int dragon);

/// To the selected dragon. An amount of 0 or less does nothing.
void AddXp(int amount);
/// With the selected dragon's new level: once a gain, however many levels it crossed.
Signal<int>& LeveledUp();

}  // namespace vandrel::DragonLevels
