#pragma once

#include "engine/scene/component.h"

/// Who has taken the main camera from the player's rig. Each sets its own handle while it has the camera, and clears it
/// afterwards; a claim ends with its holder.
namespace vandrel::CameraClaims {

/// The camera neither banks nor shakes.
inline Ref<Component> photoMode;
/// The camera does not bank.
inline Ref<Component> cinematic;

}  // namespace vandrel::CameraClaims
