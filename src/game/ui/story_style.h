#pragma once

#include "engine/math/color.h"

namespace vandrel {

/// Of the story's titles and frames.
inline constexpr Color kStoryGold{1, 0.85f, 0.45f};
/// Multiplied onto Ashka's model makes her look like Kael, her mate.
inline constexpr Color kKaelTint{0.45f, 0.6f, 1.25f};

}  // namespace vandrel
