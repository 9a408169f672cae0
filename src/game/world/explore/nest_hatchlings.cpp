/*
 * Spawns the hatchlings evenly on a circle round the nest, each set on the ground and facing
 * inwards, under one group object whose name also serves as the sign that they are already there.
 */
#include "game/world/explore/nest_hatchlings.h"

#include "game/core/spawning.h"
#include "game/progress/journal_data.h"

namespace vandrel {
namespace {

constexpr const char* kGroupName = "Ashka's Hatchlings";
constexpr float kCircleRadius = 4.5f;
constexpr float kScale = 0.25f;

}  // namespace

Object* CreateHatchlings(const Object* hatchlingTemplate, Vec3 nest, const TerrainList& terrains, int skip) {
    if (!hatchlingTemplate || FindObject(kGroupName)) return nullptr;
    Object& group = Object::Create(kGroupName);
    const int count = static_cast<int>(JournalData::kHatchlings.size());
    for (int i = 0; i < count; ++i) {
        if (i == skip) continue;
        // The angle follows the hatchling's own number, so a skipped one leaves its gap: with
        // five, number 2 stands at 144 degrees whether or not number 1 is there.
        const Vec3 outwards = OnCircle(360.0f * i / count, kCircleRadius);
        const SpawnSettings settings{.name = std::string("Your Hatchling ") + JournalData::kHatchlings[i],
                                     .position = OpenWorldPlacement::OnGround(terrains, nest + outwards),
                                     .rotation = LookRotation(-outwards),
                                     .parent = &group,
                                     .scale = kScale,
                                     .without = Without::AnyPart,
                                     .tint = JournalData::kHatchlingColors[i]};
        // Switching the creature component off is what keeps the hatchling in its place.
        if (Creature* hatchling = SpawnCreature(hatchlingTemplate, settings)) hatchling->SetEnabled(false);
    }
    return &group;
}

}  // namespace vandrel
