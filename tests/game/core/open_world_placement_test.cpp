/*
 * Places points on a small world of three flat terrains and checks which terrain and which height
 * they get. The fixture builds the terrains and lists them once, and the tests pass that list to
 * the functions under test. The different heights, 10, 20 and 30, show which terrain answered.
 */
#include "game/core/open_world_placement.h"

#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

using namespace OpenWorldPlacement;

/// Three level terrains in an L, made out of order.
class OpenWorldPlacementTest : public EngineTest {
protected:
    // The position is the low corner. Home covers 0 to 200 in x and z, north lies beyond it in z
    // from 200 to 300, and east beyond it in x from 200 to 300.
    Terrain& east = AddGround({200, 0, 0}, 100, [](Vec2) { return 30.0f; });
    Terrain& north = AddGround({0, 0, 200}, 100, [](Vec2) { return 20.0f; });
    Terrain& home = AddGround({0, 0, 0}, 200, [](Vec2) { return 10.0f; });
    // Must stay below the terrains: members are initialised in the order of declaration, and the
    // list holds what exists by then.
    TerrainList terrains = GetTerrains();

    static BoxCollider& AddSlab(Object& object, Vec3 position) {
        object.SetPosition(position);
        return object.AddWith<BoxCollider>([](BoxCollider& box) { box.size = {10, 2, 10}; });
    }
};

TEST_F(OpenWorldPlacementTest, ListsActiveTerrainsByXThenZAndGivesASharedEdgeToTheFirst) {
    EXPECT_THAT(terrains, testing::ElementsAre(&home, &north, &east));
    EXPECT_EQ(TerrainAt(terrains, {200, 999, 50}), &home);
    north.Owner().SetActive(false);
    EXPECT_THAT(GetTerrains(), testing::ElementsAre(&home, &east));
}

TEST_F(OpenWorldPlacementTest, LargestFirstKeepsTheOrderOfEquallyLargeTerrains) {
    EXPECT_EQ(AreaOf(home), 200 * 200);
    EXPECT_THAT(LargestFirst({&east, &north, &home}), testing::ElementsAre(&home, &east, &north));
    EXPECT_THAT(LargestFirst(terrains), testing::ElementsAre(&home, &north, &east));
}

TEST_F(OpenWorldPlacementTest, InsideWorldProbesHalfAMarginAcrossAnyTerrain) {
    // A margin of 4 probes 2 to each side, so x = 2 just reaches the edge at 0 and x = 1 falls
    // outside. At x = 199 a margin of 40 probes 219, which east covers at z = 50 but nothing
    // covers at z = 150.
    EXPECT_TRUE(InsideWorld(terrains, {2, 0, 50}, 4));
    EXPECT_FALSE(InsideWorld(terrains, {1, 0, 50}, 4));
    EXPECT_TRUE(InsideWorld(terrains, {199, 0, 50}, 40));
    EXPECT_FALSE(InsideWorld(terrains, {199, 0, 150}, 40));
    EXPECT_FALSE(InsideWorld(terrains, {250, 0, 250}, 0));
    EXPECT_FALSE(InsideWorld(terrains, kNowhere, 0));
}

TEST_F(OpenWorldPlacementTest, GroundIsTheHighestSolidButNoCeilingTriggerOrCreature) {
    const Vec3 point{50, -500, 50};
    AddSlab(Object::Create("Ceiling"), WithY(point, 530));
    AddSlab(Object::Create("Coin"), WithY(point, 90)).isTrigger = true;
    Object& dragon = Object::Create("Dragon");
    dragon.Add<Creature>();
    // The box sits on a child, so the creature has to be found through the parent.
    AddSlab(dragon.CreateChild("Spine"), WithY(point, 60));
    EXPECT_NEAR(GroundHeight(terrains, point, 0).value(), 10, 0.01);

    // The slab is 2 high, so its top lies 1 above its centre: 40 gives 41.
    AddSlab(Object::Create("Roof"), WithY(point, 40));
    EXPECT_NEAR(OnGround(terrains, point).y, 41, 0.01);
}

TEST_F(OpenWorldPlacementTest, ThereIsNoGroundOutsideTheMarginOrOverAHole) {
    EXPECT_FALSE(GroundHeight(terrains, {5, 0, 50}, 20));
    home.Owner().Get<TerrainCollider>()->SetEnabled(false);
    EXPECT_FALSE(GroundHeight(terrains, {50, 0, 50}, 0));
    EXPECT_EQ(OnGround(terrains, {50, 7, 50}), Vec3(50, 7, 50));
}

TEST_F(OpenWorldPlacementTest, ARandomPointDrawsXThenZEvenWhenItFails) {
    SeededRandom random(5);
    SeededRandom twin(5);
    // East less a margin of 20 runs from 220 to 280 in x. Braces evaluate from left to right, so
    // the twin draws x before z, which the arguments of a call would not guarantee.
    const Vec3 expected{220 + 60 * twin.Value(), 30, 20 + 60 * twin.Value()};
    EXPECT_LT(Distance(RandomGroundPointOn(east, terrains, random, 20).value(), expected), 0.01f);

    EXPECT_FALSE(RandomGroundPointOn(east, {}, random, 20));
    // The failed call has still used two numbers, so the twin skips two to keep in step.
    twin.Sample();
    twin.Sample();
    EXPECT_EQ(random.Sample(), twin.Sample());
}

TEST_F(OpenWorldPlacementTest, RandomPointsFallOnEachTerrainByItsArea) {
    SeededRandom random(1);
    std::map<Terrain*, int> hits;
    // The areas are 40,000, 10,000 and 10,000, so 600 points should split about 400, 100 and 100.
    for (int i = 0; i < 600; ++i) ++hits[TerrainAt(terrains, RandomGroundPoint(terrains, random, 4).value())];
    EXPECT_NEAR(hits[&home], 400, 40);
    EXPECT_NEAR(hits[&north], 100, 30);
    EXPECT_NEAR(hits[&east], 100, 30);
    EXPECT_FALSE(RandomGroundPoint({}, random, 4));
}

}  // namespace
}  // namespace vandrel
