/*
 * Shapes flat terrains with cones and pits, runs the search for secret spots over them and
 * compares each result with a position worked out by hand. The order of the spots matters, since
 * results are compared index by index.
 */
#include "game/world/explore/secret_spots.h"

#include "support/fixtures.h"
#include "support/ground.h"

namespace vandrel {
namespace {

class SecretSpotsTest : public EngineTest {
protected:
    static constexpr float kSide = 640;

    /// A plain 20 m high, with a cone of that height (or a pit) at each place.
    static void AddLand(float x, std::vector<Vec3> cones) {
        AddGround({x, 0, 0}, kSide, [=](Vec2 point) {
            float height = 20;
            // The height function gets points local to the terrain while cones are given in world
            // places, hence the shift by x. A cone falls off evenly to nothing 20 m from its
            // middle, and a negative height digs a pit.
            for (const Vec3& cone : cones) height += cone.y * Clamp01(1 - Distance(point + Vec2(x, 0), XZ(cone)) / 20);
            return height;
        });
    }

    static void ExpectSpots(const SecretSearch& search, const SecretSpots& expected) {
        const SecretSpots spots = FindSecretSpots(OpenWorldPlacement::GetTerrains(), search);
        for (std::size_t i = 0; i < spots.size(); ++i) EXPECT_LT(Distance(spots[i], expected[i]), 0.1f) << "spot " << i;
    }
};

TEST_F(SecretSpotsTest, EachSpotPrefersATerrainOfItsOwnAndTheFirstOfEquals) {
    AddLand(0, {{200, 100, 300}, {200, 100, 400}, {300, 100, 100}, {500, -15, 500}});
    AddLand(kSide, {{1100, 90, 300}});
    AddLand(2 * kSide, {{1600, 40, 200}});
    Object& spire = Object::Create("Spire");
    spire.SetPosition({800, 20, 100});
    spire.Add<BoxCollider>().size = {10, 60, 10};
    // Spots lie 6 above what carries them: the cone gives 20 + 100 + 6 = 126, the spire's top 50 +
    // 6 = 56 and the pit 20 - 15 + 6 = 11. Of the three cones of 100 the one at (200, 300) wins.
    ExpectSpots({}, {{{200, 126, 300}, {800, 56, 100}, {500, 11, 500}, {1600, 66, 200}, {320, 370, 320}}});
}

TEST_F(SecretSpotsTest, ALoneTerrainFallsBackAndWhatIsTooHighIsPassedOver) {
    // The first cone peaks at 20 + 170 = 190, which the limit of 190 already rules out, so the one
    // of 100 takes its place.
    AddLand(0, {{300, 170, 300}, {500, 100, 500}, {100, 80, 100}, {100, 60, 500}, {400, -10, 100}});
    ExpectSpots({.maxHeight = 190, .skyHeight = 100},
                {{{500, 126, 500}, {40, 26, 40}, {400, 16, 100}, {100, 86, 500}, {320, 140, 320}}});
}

}  // namespace
}  // namespace vandrel
