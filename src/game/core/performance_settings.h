#pragma once

#include "engine/render/quality.h"

namespace vandrel {

/// Scales a scene's terrain detail, view distance, shadows and level of detail to the quality tier.
namespace PerformanceSettings {

enum class Tier { Low, Medium, High };

/// High until the first Apply.
Tier Current();
Tier TierFor(int level, int levelCount = Quality::kLevelCount);
/// The far clip distance that the current tier makes of an untouched one.
float Far(float untouched);
/// Call it right after Quality::SetLevel, whose presets it scales. Switching tiers within a scene never compounds.
void Apply(int level);

}  // namespace PerformanceSettings

namespace AutoQuality {

int Pick(int memoryMegabytes, int cores, int levels);
/// The start-up hook: chooses and stores a quality level, unless one is stored, and starts the game at that level.
void PickOnFirstLaunch();

}  // namespace AutoQuality
}  // namespace vandrel
