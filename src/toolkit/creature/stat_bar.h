#pragma once

#include "engine/gui/image.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Shows one of the player's stats by stretching `fill` over a share of its parent.
class StatBar : public Component {
public:
    Stat Creature::*stat = &Creature::health;
    Ref<UiRect> fill;
    /// Optional. Lags behind a loss, so that its size can be read.
    Ref<UiRect> trail;

private:
    void OnLateUpdate() override;
};

}  // namespace vandrel
