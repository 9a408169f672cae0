/*
 * Maps the quality level to one of three tiers, and scales terrain detail, far planes, shadows and
 * level of detail by that tier's row of factors and limits. Terrain and far-plane values are
 * remembered as first seen after a scene load, so changing the level always starts from them.
 * AutoQuality chooses a level from the device's memory and cores when none is stored, and stores
 * it for later launches.
 */
#include "game/core/performance_settings.h"

#include <map>

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/render/terrain.h"
#include "game/core/global_defines.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {
namespace PerformanceSettings {
namespace {

struct TierValues {
    float distanceScale;
    float leastPixelError;
    float detailDensity;
    float treeDistanceCap;
    float farFactor;
    float farCap;
    float lodBias;
};

// Rows are indexed by the number of the Tier, so they must follow its order. The last row changes
// nothing: its factors are 1 and its limits never take hold.
constexpr TierValues kTiers[] = {
    {0.45f, 14, 0.35f, 600, 0.6f, 1500, 0.6f},
    {0.7f, 8, 0.7f, 1200, 0.8f, 2500, 0.85f},
    {1, 0, 1, kInfinity, 1, kInfinity, 1},
};
constexpr float kShortestFar = 400;

/// What the scene was built with.
struct Untouched {
    int sceneHandle = -1;
    std::map<EntityId, TerrainDetail> terrains;
    std::map<EntityId, float> farPlanes;
};

Tier current = Tier::High;
Untouched untouched;

const TierValues& Values() { return kTiers[static_cast<int>(current)]; }

void Scale(Terrain& terrain) {
    // Only the first call for a terrain stores its detail; later ones get the stored values back.
    // A detail distance of 100 thus becomes 45 on the lowest row and 100 again on the highest,
    // with no scaling of scaled values.
    const TerrainDetail& original = untouched.terrains.try_emplace(terrain.Id(), terrain.detail).first->second;
    const TierValues& tier = Values();
    terrain.detail = {.pixelError = std::max(original.pixelError, tier.leastPixelError),
                      .baseMapDistance = original.baseMapDistance * tier.distanceScale,
                      .detailDistance = original.detailDistance * tier.distanceScale,
                      .detailDensity = original.detailDensity * tier.detailDensity,
                      .treeDistance = std::min(original.treeDistance * tier.distanceScale, tier.treeDistanceCap),
                      .billboardDistance = original.billboardDistance * tier.distanceScale};
}

void ScaleFarPlane(const Component& owner, float& farPlane) {
    farPlane = Far(untouched.farPlanes.try_emplace(owner.Id(), farPlane).first->second);
}

}  // namespace

Tier Current() { return current; }

Tier TierFor(int level, int levelCount) {
    // With six levels, 0 and 1 are low, 2 and 3 medium, 4 and 5 high. The max avoids a division by
    // zero when there is one level.
    const float share = static_cast<float>(level) / std::max(levelCount - 1, 1);
    return share < 0.34f ? Tier::Low : share < 0.67f ? Tier::Medium : Tier::High;
}

float Far(float original) {
    // The lower limit never lifts a plane beyond its original. On the lowest row 5000 becomes 3000
    // and is capped at 1500, 500 becomes 300 and is raised to 400, and 300 stays 300.
    return Clamp(original * Values().farFactor, std::min(original, kShortestFar), Values().farCap);
}

void Apply(int level) {
    // A new scene brings its own objects, so the values remembered from the last one are dropped.
    if (untouched.sceneHandle != Scenes::LoadCount()) untouched = {.sceneHandle = Scenes::LoadCount()};
    current = TierFor(level);
    for (Terrain* terrain : FindAll<Terrain>()) Scale(*terrain);
    for (Camera* camera : FindAll<Camera>()) {
        if (camera->IsEnabled()) ScaleFarPlane(*camera, camera->farPlane);
    }
    for (OrbitCamera* rig : FindAll<OrbitCamera>(Inactive::Include)) ScaleFarPlane(*rig, rig->lens.farPlane);
    // These two are multiplied in place, with no original kept, so each call expects the settings
    // to hold the level's own values.
    Quality::Settings().shadowDistance *= Values().distanceScale;
    Quality::Settings().lodBias *= Values().lodBias;
}

}  // namespace PerformanceSettings

int AutoQuality::Pick(int memoryMegabytes, int cores, int levels) {
    if (memoryMegabytes < 3000 || cores < 5) return 0;
    const int highest = std::max(levels - 1, 0);
    // With six levels the highest is 5, so 4000 MB and 8 cores give 2, and 6000 MB gives 3. The
    // min matters when there is a single level, where the extra step would go past 0.
    return std::min(highest / 2 + (memoryMegabytes >= 6000 ? 1 : 0), highest);
}

void AutoQuality::PickOnFirstLaunch() {
    // A stored level wins over the device's figures, so a player's own choice is kept.
    if (Preferences::Has(GlobalDefines::KEY_QUAILITY)) {
        Quality::SetLevel(Preferences::GetInt(GlobalDefines::KEY_QUAILITY, Quality::Level()));
        return;
    }
    const DeviceInfo& device = Device().info;
    const int level = Pick(device.memoryMegabytes, device.processorCount, Quality::kLevelCount);
    Quality::SetLevel(level);
    Preferences::StoreInt(GlobalDefines::KEY_QUAILITY, level);
    Log::Info(Format("[AutoQuality] {0} MB, {1} cores -> {2}", device.memoryMegabytes, device.processorCount,
                     Quality::Name(level)));
}

}  // namespace vandrel
