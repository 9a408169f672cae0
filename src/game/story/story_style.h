#pragma once

#include "engine/math/color.h"

namespace vandrel {

/// Of the story's titles and frames.
inline constexpr Color kStoryGold{1, 0.85f, 0.45f};

}  // namespace vandrel
