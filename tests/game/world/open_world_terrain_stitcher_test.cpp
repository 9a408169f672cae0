/*
 * Lays terrains side by side, runs the stitcher over them and measures the heights along the
 * shared edges. It covers equal grids, a fine grid next to a coarse one, and terrains that must
 * stay untouched.
 */
#include "game/world/open_world_terrain_stitcher.h"

#include "support/fixtures.h"
#include "support/ground.h"

namespace vandrel {
namespace {

using OpenWorldTerrainStitcherTest = EngineTest;

HeightFunction Level(float height) {
    return [height](Vec2) { return height; };
}

// An empty list lets the stitcher take every terrain; otherwise only the listed ones take part.
void Stitch(TerrainList only = {}) {
    Object::Create("Stitcher").AddWith<OpenWorldTerrainStitcher>([&](auto& stitcher) { stitcher.terrains = only; });
}

TEST_F(OpenWorldTerrainStitcherTest, BothSidesMeetAtTheMeanAndFadeBackOverTheBlendDistance) {
    Terrain& low = AddGround({0, 0, 0}, 320, Level(20));
    Terrain& high = AddGround({320, 10, 0}, 320, Level(50));
    const auto original = low.Heights();
    Stitch();

    // The levels are 20 and 10 + 50 = 60, so the edge meets at 40. The blend is 60 m wide and
    // smooth: at 305 it is three quarters done, 0.75 * 0.75 * (3 - 1.5) = 0.84375, and 20 + 20 *
    // 0.84375 = 36.875.
    const std::pair<float, float> expected[] = {{100, 20}, {260, 20}, {290, 30}, {305, 36.875f}, {320, 40}};
    for (const auto& [x, height] : expected) {
        EXPECT_NEAR(low.HeightAt({x, 0, 100}), height, 0.01) << x;
        // The other side mirrors this: where one has risen from 20 to 30, the other has sunk from
        // 60 to 50.
        EXPECT_NEAR(high.HeightAt({640 - x, 0, 100}), 80 - height, 0.01) << x;
    }
    EXPECT_NEAR(OpenWorldPlacement::GroundHeight({low, high}, {290, 0, 100}, 0).value(), 30, 0.01);
    // The heights fetched earlier stay unchanged, because the stitcher gives the terrain new ones
    // instead of writing into them.
    EXPECT_NEAR(original->HeightAt({320, 100}), 20, 0.01);
}

TEST_F(OpenWorldTerrainStitcherTest, TheFinerEdgeFollowsTheCoarserOne) {
    Terrain& fine = AddGround({0, 0, 0}, 320, [](Vec2 p) { return 50 + 20 * std::sin(p.x / 7); });
    // Its 17 points over 320 m lie 20 m apart, so x = 20 falls on one of them.
    Terrain& coarse = AddGround({0, 0, 320}, 320, Level(10), 17);
    Stitch();

    EXPECT_NEAR(coarse.HeightAt({20, 0, 320}), (10 + 50 + 20 * std::sin(20 / 7.0f)) / 2, 0.01);
    // Between two coarse points the fine edge has to follow their straight line. The step of 1.7
    // samples in between, where a gap would open if only the shared points matched.
    for (float x = 0; x <= 320; x += 1.7f)
        EXPECT_NEAR(fine.HeightAt({x, 0, 320}), coarse.HeightAt({x, 0, 320}), 0.01) << x;
}

TEST_F(OpenWorldTerrainStitcherTest, LeavesAloneATerrainWithoutNeighboursOrOffItsList) {
    Terrain& listed = AddGround({0, 0, 0}, 100, Level(20));
    Terrain& unlisted = AddGround({100, 0, 0}, 100, Level(60));
    // Two metres of space are enough to make it no neighbour.
    Terrain& apart = AddGround({0, 0, 102}, 100, Level(90));
    const std::array before{listed.Heights(), unlisted.Heights(), apart.Heights()};
    // The unlisted terrain does touch the listed one, so only the list keeps the two from being
    // joined.
    Stitch({listed, apart});
    EXPECT_EQ((std::array{listed.Heights(), unlisted.Heights(), apart.Heights()}), before);
}

}  // namespace
}  // namespace vandrel
