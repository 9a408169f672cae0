#pragma once

#include "content/scenes/flying_kit/hud.h"
#include "engine/render/camera.h"

namespace vandrel {

struct FlyingKitSettings {
    Vec3 start{};
    float startYaw = 0;
    bool startsInFlight = false;
    /// Whether the dragon's rarity decides which attacks she has.
    bool limitAttacks = false;
    /// Off where her death ends the game.
    bool returnsAfterDeath = true;
};

struct FlyingKit {
    /// Carries every dragon of the roster, and the components that act on the chosen one.
    Object& rig;
    Camera& camera;
    Hud hud;
};

/// What every flying scene shares: the player's rig, the cameras, the HUD and their services.
/// Call it after AddServices, and before adding anything that looks for the player or the HUD.
FlyingKit AddFlyingKit(const FlyingKitSettings& settings);

}  // namespace vandrel
