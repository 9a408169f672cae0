/*
 * Puts a flying dragon 30 m above flat ground with an orbit camera following her, and checks how
 * the camera copes with rock behind her. The fixture clones her from a template and can raise a
 * cliff at a chosen distance. The first test watches the camera while she is hemmed in, and the
 * second watches it return to its usual place once the cliff is gone.
 */
#include "toolkit/camera/orbit_camera.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/creature_kit.h"

namespace vandrel {
namespace {

class OrbitCameraTest : public EngineTest {
protected:
    OrbitCameraTest() {
        AddGround({-200, 0, -200}, 400, [](Vec2) { return 0.0f; });
        Object& original = Object::CreateTemplate("Dragon");
        Creature& made = AddCreature(original, Side::Friend);
        made.isPlayer = true;
        dragon = original.Clone({0, 30, 0}, {}).Get<Creature>();
        dragon->Fly();
    }

    /// A slab of rock across the way behind her, as high as a cliff.
    static void AddCliff(float behind) {
        Object& cliff = Object::Create("Cliff");
        // The box is 2 m deep, so its centre lies 1 m beyond the wanted face. With `behind` 2.5
        // the centre is at z = -3.5 and the near face at -2.5, the limit that the test holds the
        // camera to.
        cliff.SetPosition({0, 30, -behind - 1});
        cliff.Add<BoxCollider>().size = {60, 80, 2};
    }

    /// Whether the camera sees her centre, with nothing solid on the way.
    bool SeesHer() const {
        const Vec3 from = rig.Position();
        const Vec3 to = dragon->Center();
        return !Physics::Raycast({from, Normalize(to - from)}, Distance(from, to),
                                 {.layers = MaskOf(Layers::kDefault)});
    }

    Ref<Creature> dragon;
    OrbitCamera& rig = Object::Create("Rig").Add<OrbitCamera>();
};

TEST_F(OrbitCameraTest, BackedAgainstACliffItStaysOutOfTheRockAndKeepsHerInSight) {
    for (const float behind : {2.5f, 4.0f, 7.0f}) {
        SCOPED_TRACE(behind);
        AddCliff(behind);
        // The position is checked after each frame, because a camera that dips into the rock and
        // comes out again would pass a check made only at the end.
        for (int frame = 0; frame < FramesIn(2); ++frame) {
            Frames();
            ASSERT_GT(rig.Position().z, -behind) << "the camera went into the rock";
        }
        EXPECT_TRUE(SeesHer());
        EXPECT_GT(Distance(rig.Position(), dragon->Center()), 2 * dragon->Radius()) << "the picture would be all her";
        FindObject("Cliff")->DestroyNow();
    }
}

TEST_F(OrbitCameraTest, WithTheCliffGoneItComesBackDownBehindHer) {
    AddCliff(2.5f);
    Seconds(2);
    EXPECT_GT(rig.Position().y, dragon->Center().y + 6) << "it looks down on her from over the cliff's foot";
    FindObject("Cliff")->DestroyNow();
    Seconds(3);
    EXPECT_LT(rig.Position().z, -12);
    EXPECT_NEAR(rig.Position().y, dragon->Center().y + rig.orbits[1].height, 1.5);
}

}  // namespace
}  // namespace vandrel
