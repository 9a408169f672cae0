/*
 * Sets small tinted copies of a template evenly on a circle about the nest, facing inwards, and
 * tells the heading to each. Both functions use AngleOf, so headings agree with where the copies
 * stand.
 */
#include "game/world/hatchlings.h"

#include "game/core/spawning.h"
#include "game/progress/journal_data.h"

namespace vandrel {
namespace {

constexpr const char* kGroupName = "Ashka's Hatchlings";
constexpr float kCircleRadius = 4.5f;
constexpr float kScale = 0.25f;

// Five hatchlings stand 72 degrees apart, so 0.5 gives 36.
float AngleOf(float hatchling) { return 360.0f * hatchling / std::ssize(JournalData::kHatchlings); }

}  // namespace

Object* CreateHatchlings(const Object* hatchlingTemplate, Vec3 nest, const TerrainList& terrains, int skip) {
    // The group's name marks that they are there, so it must stay unique.
    if (!hatchlingTemplate || FindObject(kGroupName)) return nullptr;
    Object& group = Object::Create(kGroupName);
    const int count = std::ssize(JournalData::kHatchlings);
    for (int i = 0; i < count; ++i) {
        // Leaves a gap, as the others keep their own angles.
        if (i == skip) continue;
        const Vec3 outwards = OnCircle(AngleOf(i), kCircleRadius);
        SpawnCopy(hatchlingTemplate, {.name = std::string("Your Hatchling ") + JournalData::kHatchlings[i],
                                      .position = OpenWorldPlacement::OnGround(terrains, nest + outwards),
                                      .rotation = LookRotation(-outwards),
                                      .parent = &group,
                                      .scale = kScale,
                                      .without = Without::AnyPart,
                                      .tint = JournalData::kHatchlingColors[i]});
    }
    return &group;
}

float HatchlingYaw(float hatchling) { return YawOf(OnCircle(AngleOf(hatchling), 1)); }

}  // namespace vandrel
