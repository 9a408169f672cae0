/*
 * Derives a dragon's level from its total experience, the one number stored for each dragon.
 * Level, progress, label and bonuses all go through StandingOf, so they can't disagree.
 */
#include "game/progress/dragon_levels.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/scalar.h"

namespace vandrel::DragonLevels {
namespace {

constexpr float kStatsPerLevel = 0.02f;
constexpr float kScalePerLevel = 0.01f;

struct Standing {
    int level = 1;
    int remainder = 0;
};

Standing StandingOf(int dragon) {
    Standing standing{.remainder = Xp(dragon)};
    // Pays for one level after another from the total. With 250 experience, level 1 takes 100 and
    // leaves 150, which is short of the 160 for level 2, so the dragon is level 2 with 150 towards
    // the next.
    while (standing.level < kMaxLevel && standing.remainder >= Need(standing.level)) {
        standing.remainder -= Need(standing.level++);
    }
    return standing;
}

}  // namespace

int Selected() { return std::max(Preferences::GetInt(kSelectionKey), 0); }

std::string Key(int dragon) { return "DragonXP_" + std::to_string(dragon); }

int Xp(int dragon) { return Preferences::GetInt(Key(dragon)); }

int Level(int dragon) { return StandingOf(dragon).level; }

LevelProgress Progress(int dragon) {
    const auto [level, remainder] = StandingOf(dragon);
    return level == kMaxLevel ? LevelProgress{} : LevelProgress{remainder, Need(level)};
}

std::string Label(int dragon) { return Format("Lv {0}", Level(dragon)); }

// Level 1 gives 1, and level 20 gives 1 + 0.02 * 19 = 1.38.
float StatBonus(int dragon) { return 1 + kStatsPerLevel * static_cast<float>(Level(dragon) - 1); }

float ScaleBonus(int dragon) { return 1 + kScalePerLevel * static_cast<float>(Level(dragon) - 1); }

void AddXp(int amount) {
    if (amount <= 0) return;
    const int dragon = Selected();
    const int levelBefore = Level(dragon);
    Preferences::StoreInt(Key(dragon), SaturatingAdd(Xp(dragon), amount));
    // Emitted after the total is stored, so a listener that asks for the level gets the new one.
    if (const int level = Level(dragon); level > levelBefore) LeveledUp().Emit(level);
}

Signal<int>& LeveledUp() {
    static Signal<int> leveledUp;
    return leveledUp;
}

}  // namespace vandrel::DragonLevels
