/*
 * Keeps the current level and a working copy of its preset, which callers may change in place
 * through Settings(); SetLevel overwrites both.
 */
#include "engine/render/quality.h"

#include "engine/math/scalar.h"

namespace vandrel::Quality {
namespace {

struct Preset {
    std::string_view name;
    QualitySettings settings;
};

// Indexed by level, so the order must match kLow, kMedium, kHigh. Fields left out keep the
// defaults of QualitySettings.
constexpr Preset kPresets[kLevelCount] = {
    {"Low", {.shadows = false, .pointLights = 1}},
    {"Medium", {.pointLights = 2}},
    {"High", {.softShadows = true, .antialiasing = true}},
};

int current = kHigh;
QualitySettings inForce = kPresets[kHigh].settings;

}  // namespace

int Level() { return current; }

void SetLevel(int level) {
    current = Clamp(level, kLow, kHigh);
    inForce = kPresets[current].settings;
}

std::string_view Name(int level) { return kPresets[Clamp(level, kLow, kHigh)].name; }

QualitySettings& Settings() { return inForce; }

}  // namespace vandrel::Quality
