#pragma once

#include <memory>

#include "game/core/level_list.h"
#include "game/levels/missions/mission_rules.h"

namespace vandrel {

/// All that the generator needs to make one mission.
struct MissionEntry {
    /// How the route lies on its island.
    enum class Shape { Circuit, Serpentine, Spiral };

    /// From 1: among all missions, and within the chapter.
    int id = 1;
    int chapter = 1;
    int number = 1;
    const char* title = "";
    MissionRules::Kind kind{};
    Shape shape{};
    int checkpoints = 0;

    /// "2-1", and "Level2_01".
    std::string Name() const;
    std::string SceneName() const;
};

/// Ids run from 1 to MissionRules::kMissionCount.
MissionEntry MissionOf(int id);
/// The same missions, as the game manager lists them.
std::shared_ptr<const LevelList> MissionCatalogue();

}  // namespace vandrel
