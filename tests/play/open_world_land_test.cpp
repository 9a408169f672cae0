/*
 * Measures the loaded open world against the places, fights and secrets that rely on its shape.
 * SetUp starts the scene and keeps its terrains; Surface reads the bare height field and Rise what
 * stands on it, so their sum is the height of the ground including solid things. The tests sample
 * that sum on rings and grids, walk the seams between terrains and cast rays at the enclosing
 * walls. Several expected values are exact, so an edit to the land shows up here.
 */
#include <numeric>

#include "content/scenes/open_world/open_world_places.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers.h"
#include "game/core/open_world_placement.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using namespace OpenWorldPlacement;
using namespace OpenWorldPlaces;

class OpenWorldLandPlay : public PlayTest {
protected:
    void SetUp() override {
        Start("OpenWorld");
        // The terrains belong to the scene, so they can be fetched only once it has started.
        terrains = GetTerrains();
    }

    // The terrain found is used unchecked, so the point must lie over one of them.
    float Surface(Vec2 point) const { return TerrainAt(terrains, FromXZ(point))->HeightAt(FromXZ(point)); }
    /// The height of whatever solid thing stands on the terrain there.
    float Rise(Vec2 point) const { return GroundHeight(terrains, FromXZ(point), 0).value() - Surface(point); }

    TerrainList terrains;
};

TEST_F(OpenWorldLandPlay, EveryFixedPlaceIsOnOpenLandInItsRegion) {
    const std::pair<Vec2, const char*> regions[] = {
        {kNest, "Desert"},       {kChiefLair, "Desert"}, {kFrostPass, "Desert"},   {kSprings, "Scene_03"},
        {kKaelPeak, "Scene_03"}, {kHideout, "Scene_05"}, {kFrostEgg, "Snow_Scene"}};
    // Each terrain hangs below the root object of its region, so the root's name tells which
    // region the place is in.
    for (const auto& [place, root] : regions)
        EXPECT_EQ(TerrainAt(terrains, FromXZ(place))->Owner().Root().Name(), root);

    const std::vector<MeshRenderer*> scenery = FindAll<MeshRenderer>();
    for (const Site& site : OpenSites()) {
        SCOPED_TRACE(testing::Message() << site.center.x << ", " << site.center.y);
        // Nothing solid covers the centre: the ground height there matches the bare terrain to
        // within 0.05.
        EXPECT_NEAR(Rise(site.center), 0, 0.05);
        EXPECT_GT(Surface(site.center), 2);
        for (const MeshRenderer* thing : scenery) {
            // Low things such as ground cover don't block a site. The height is that of the mesh
            // itself, before the object's own scale.
            const bool standsTall = thing->mesh && thing->mesh->bounds.max.y > 3;
            // Restricts the check to scenery that shares its root with a terrain; things under
            // other roots may stand on a site.
            if (standsTall && thing->Owner().Root().GetBelow<Terrain>()) {
                EXPECT_GT(Distance(XZ(thing->Position()), site.center), 6) << thing->Name();
            }
        }
    }
}

TEST_F(OpenWorldLandPlay, FightsHaveWalkableGroundAndHomeIsNearlyFlat) {
    const auto expectEven = [&](Vec2 center, float radius, float tolerance) {
        // Rings 5 apart with a point every 10 degrees: a radius of 25 gives 5 rings of 36 points,
        // 180 in all.
        for (float distance = 5; distance <= radius; distance += 5) {
            for (float angle = 0; angle < 360; angle += 10) {
                const Vec2 point = center + XZ(OnCircle(angle, distance));
                // A failed ASSERT leaves only this lambda, so the remaining sites are still
                // checked.
                ASSERT_NEAR(Surface(point) + Rise(point), Surface(center), tolerance) << point.x << ", " << point.y;
            }
        }
    };
    for (const Site& site : LevelSites()) {
        // Smaller sites are skipped, and larger ones are checked only out to 25.
        if (site.radius >= 25) expectEven(site.center, 25, 2);
    }
    // The lair on the peak may be uneven by 12.5 where other fights allow 2.
    expectEven(kPeakLair, 25, 12.5f);
    expectEven(kStart, kHomeRadius, 4);
}

TEST_F(OpenWorldLandPlay, HasThePeaksSpireAndCanyonThatTheSecretsSeek) {
    std::vector<Vec2> grid;
    for (float x = 0; x <= 1300; x += 20) {
        for (float z = 0; z <= 1750; z += 20) {
            // Keeps candidates 60 away from the edge of the world, so that an extreme at the
            // border cannot win.
            if (InsideWorld(terrains, {x, 0, z}, 60)) grid.emplace_back(x, z);
        }
    }
    const auto ground = [&](Vec2 point) { return Surface(point) + Rise(point); };
    // No spot is further than about 14.1 from its nearest grid point, half the diagonal of a 20 by
    // 20 cell, hence the limit of 15.
    EXPECT_LT(Distance(std::ranges::max(grid, {}, ground), kKaelPeak), 15);
    EXPECT_EQ(std::ranges::max(grid, {}, [&](Vec2 point) { return Rise(point); }), Vec2(800, 1140));
    EXPECT_EQ(std::ranges::min(grid, {}, ground), Vec2(440, 200));
    // Points up to x = 1000 count as 0, which leaves the highest ground of the eastern part as the
    // winner.
    EXPECT_EQ(std::ranges::max(grid, {}, [&](Vec2 point) { return point.x > 1000 ? ground(point) : 0; }),
              Vec2(1140, 240));
}

// Saved progress names seeded places by index, and those places depend on the heights.
TEST_F(OpenWorldLandPlay, TheHeightsAreFrozen) {
    std::vector<double> means;
    for (const Terrain* terrain : terrains) {
        const std::vector<float>& samples = terrain->Heights()->samples;
        // Samples are fractions of the terrain's height, so the mean is scaled by Size().y.
        // Starting from 0.0 sums in double; a float sum over so many samples would drift.
        means.push_back(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size() * terrain->Size().y);
    }
    // Compared position by position, so the order of GetTerrains matters as well as the heights.
    EXPECT_THAT(means, testing::Pointwise(testing::DoubleNear(0.0005),
                                          std::vector<double>{37.6922, 45.6054, 40.2248, 51.3434}));
}

TEST_F(OpenWorldLandPlay, NoSeamShowsAStep) {
    // Grids that differ can agree only at their samples; on a cliff they part a little in between.
    constexpr float kUnnoticed = 0.35f;
    const std::pair<Vec2, Vec2> seams[] = {
        {{0, 1000}, {1000, 1000}}, {{500, 1000}, {500, 1750}}, {{1000, 0}, {1000, 300}}};
    for (const auto& [from, to] : seams) {
        // A thousandth of a seam is 1 unit on the longest and 0.3 on the shortest.
        for (float along = 0; along <= 1; along += 0.001f) {
            const Vec3 point = FromXZ(Lerp(from, to, along));
            for (const Terrain* terrain : terrains) {
                // On a seam more than one terrain can cover the point. Surface picks one, and each
                // that covers it is compared with that height.
                if (!terrain->Covers(point)) continue;
                // The steeper the ground, the more height a small sideways difference makes: flat
                // land, with a normal of y = 1, allows 0.35, and a 60 degree slope, with y = 0.5,
                // allows 0.7.
                ASSERT_NEAR(terrain->HeightAt(point), Surface(XZ(point)), kUnnoticed / terrain->NormalAt(point).y)
                    << point.x << ", " << point.z;
            }
        }
    }
}

TEST_F(OpenWorldLandPlay, WallsAndCeilingCloseTheWorldIn) {
    for (const Vec3& from : {Vec3(500, 450, 500), Vec3(1150, 450, 150), Vec3(750, 450, 1600)}) {
        // From a height of 450 the ceiling must be the first thing overhead, within 200.
        EXPECT_EQ(Physics::Raycast({from, kUp}, 200).value().collider->Name(), "Ceiling");
        for (float yaw = 1; yaw < 360; yaw += 3) {
            const Ray ray{from, YawDirection(yaw)};
            // A sphere that meets nothing has no value to take, so a gap in the walls fails the
            // test here.
            const float distance = Physics::SphereCast(ray, 2, 3000).value().distance;
            EXPECT_TRUE(OverTerrain(terrains, ray.At(distance))) << yaw;
            // A hit more than 8 inside the edge would be an obstacle in mid-air instead of the
            // outer wall. The exception is the area within 5 of (1000, 300), where one of the
            // seams checked above ends.
            EXPECT_FALSE(InsideWorld(terrains, ray.At(distance), 8) && Distance(XZ(ray.At(distance)), {1000, 300}) > 5)
                << yaw;
        }
    }
}

TEST_F(OpenWorldLandPlay, HoldsThePropsToCopyAndAHideoutToBurn) {
    for (const char* name : {"Prop_Rock_05", "Prop_Barrel", "Prop_Bench 1", "Prop_Cactus_C_01", "Prop_Skull",
                             "Prop_Birch_01_b", "Prop_DTree_01", "Prop_Cloth_01", "Prop_Shack_03"}) {
        const Object* prop = FindObject(name);
        // The renderer is required as well as the name, because a prop without one has nothing to
        // copy.
        EXPECT_TRUE(prop && prop->Get<MeshRenderer>()) << name;
    }
    const auto burnsInHideout = [](const Object* object) {
        return (object->Name() == "Hut" || object->Name() == "Fence") &&
               Distance(XZ(object->Position()), kHideout) < 60;
    };
    // Huts and fences count only below Scene_05 and within 60 of the hideout, so those of other
    // settlements don't help.
    EXPECT_GE(std::ranges::count_if(FindObject("Scene_05")->Tree(), burnsInHideout), 12);
}

}  // namespace
}  // namespace vandrel
