#pragma once

#include "engine/scene/component.h"

namespace vandrel {

/// Plays the game's theme, at its calmest, through the sound manager for as long as its scene lasts.
class MenuMusic : public Component {
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace vandrel
