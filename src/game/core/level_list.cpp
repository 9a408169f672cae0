/*
 * Keeps the levels in a vector in their given order, and maps each id to its index there. Lookups
 * by id go through the map, while a lookup by scene scans the vector and gives the first match.
 */
#include "game/core/level_list.h"

#include <algorithm>
#include <stdexcept>

namespace vandrel {

LevelList::LevelList(std::vector<LevelItem> items) : levels(std::move(items)) {
    for (const LevelItem& level : levels) {
        // The size is read before the insertion, so the first level gets 0 and the second 1. A
        // repeated id makes emplace report false.
        if (level.id.empty() || !positions.emplace(level.id, positions.size()).second) {
            throw std::invalid_argument("Give the level \"" + level.name + "\" an id of its own");
        }
    }
}

const LevelItem& LevelList::operator[](std::string_view id) const {
    const LevelItem* level = TryGetValue(id);
    if (!level) throw std::out_of_range("No level has the id \"" + std::string(id) + "\"");
    return *level;
}

int LevelList::IndexOf(const LevelItem* level) const {
    // Compares addresses: a copy of a level has a known id but still gives -1.
    return level && TryGetValue(level->id) == level ? static_cast<int>(level - levels.data()) : -1;
}

const LevelItem* LevelList::TryGetValue(std::string_view id) const {
    const auto found = positions.find(id);
    return found == positions.end() ? nullptr : &levels[found->second];
}

const LevelItem* LevelList::GetLevelByScene(std::string_view sceneName) const {
    const auto found = std::ranges::find(levels, sceneName, &LevelItem::sceneName);
    return found == levels.end() ? nullptr : &*found;
}

}  // namespace vandrel
