/*
 * Builds small scenes of named cubes and checks which of them count as burnable, how parts are
 * grouped and how charring differs from burning. The search of the scene runs in the frames after
 * the component is added, so its counts are read only after Frames().
 */
#include "game/world/explore/open_world_burnables.h"

#include "engine/render/mesh_builder.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using BurnablesTest = EngineTest;

MeshRenderer& AddThing(Object& parent, const char* name, float x) {
    MeshBuilder cube;
    cube.Box({}, Vec3(2));
    return parent.CreateChild(name, {x, 0, 0}).Add<MeshRenderer>(cube.Build());
}

TEST_F(BurnablesTest, NamesTellWhatBurnsAndThePartsOfOneThingBurnTogether) {
    Object& group = Object::Create("Desert").CreateChild("Scenery");
    Object& house = group.CreateChild("Big HOUSE");
    AddThing(house, "House wall", 10);
    AddThing(house, "Roof", 20);
    AddThing(group, "Rock", 100);
    AddThing(group, "Mailboxes", 200);
    Object& wood = group.CreateChild("Pines");
    for (int i = 0; i < 5; ++i) AddThing(wood, "Pine", 300 + 10.0f * i);
    AddThing(Object::Create("Elsewhere"), "Hut", 400);

    auto& burnables = Object::Create("Fire").Add<OpenWorldBurnables>();
    Frames();
    // The house counts once and the five pines count one by one, which leaves room for just one of
    // the other three things.
    EXPECT_EQ(burnables.BurnableCount(), 7);
    EXPECT_EQ(burnables.BuildingCount(), 1);
    // Wall at 10 and roof at 20 share one position, their middle at 15.
    EXPECT_EQ(burnables.BurnablePosition(0).x, 15);
}

TEST_F(BurnablesTest, CharringWaitsForTheSearchAndCountsAsNoBurn) {
    Object& region = Object::Create("Scene_05");
    const Ref<MeshRenderer> near = AddThing(region, "Hut", 10);
    const Ref<MeshRenderer> far = AddThing(region, "Oak", 60);
    auto& burnables = Object::Create("Fire").Add<OpenWorldBurnables>();
    // Nothing has been found yet, so the count is 0, but the request is kept and carried out once
    // the search is done.
    EXPECT_EQ(burnables.CharNear({}, 50), 0);
    Frames();
    EXPECT_EQ(near->tint, burnables.charred);
    EXPECT_FALSE(far->tint);

    // The hut is charred already and is not counted again; only the oak at 60 is new within 70.
    EXPECT_EQ(burnables.CharNear({}, 70), 1);
    EXPECT_EQ(burnables.TotalBurned(), 0);
}

}  // namespace
}  // namespace vandrel
