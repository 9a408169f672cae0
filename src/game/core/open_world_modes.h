#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace vandrel {

/// One scene serves five ways to play. This takes the menu's choice as the scene wakes, and switches the scene over.
class OpenWorldModes : public Component {
public:
    enum class Mode { FreeRoam, Race, Arena, Story, BossRush };

    static constexpr std::string_view ModeKey = "OW_Mode";
    static constexpr std::string_view kSceneName = "OpenWorld";

    /// Chooses the mode of the next load of the open world, and of that one only.
    static void Select(Mode mode);
    /// Keeps its value until the open world next wakes.
    static Mode Current() { return current; }
    /// For start-up hooks: runs `create` after every load of the open world, and now if that is the scene.
    static void OnEveryLoad(const Action& create);
    /// Race, arena and boss rush.
    static bool IsTimed();
    /// "FreeRoam" and so on; the digits for a number that is no mode.
    static std::string NameOf(Mode mode);

    /// Disabled before their first frame in every other mode.
    std::vector<Ref<Component>> freeRoamOnly;
    /// What runs each mode. The scene leaves them disabled.
    std::map<Mode, Ref<Component>> modeComponents;

    void OnWake() override;

private:
    static inline Mode current = Mode::FreeRoam;
};

}  // namespace vandrel
