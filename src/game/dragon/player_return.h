#pragma once

#include <optional>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Wakes the dead player at the start point, at full health, and says meanwhile where she will wake. A mode with an
/// end of its own disables it.
class PlayerReturn : public Component {
public:
    Vec3 startPoint{};
    float startYaw = 0;
    float delay = 4;  ///< Seconds.

private:
    void OnUpdate() override;

    /// Empty while she lives.
    std::optional<float> secondsDead;
};

}  // namespace vandrel
