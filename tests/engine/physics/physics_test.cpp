/*
 * Places colliders, bodies and terrain by code and checks what queries find and what Physics::Step
 * reports. Queries are expected to see a moved, disabled or destroyed collider at once, while
 * trigger and collision events only come out of a step. Recorder collects those events as text,
 * and Flyer puts it on a kinematic body that a test moves by hand from step to step. Expected
 * numbers follow from the unit size of the shapes and the scale that Place gives them.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "support/ground.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fifty of these make one second, which the ball's arc in the last test relies on.
constexpr float kStep = 0.02f;

template <class T>
T& Place(std::string name, Vec3 position, Vec3 scale = Vec3(1), Quat rotation = {}) {
    Object& object = Object::Create(std::move(name));
    // The transform comes before the component, so a collider never exists at the origin first.
    object.SetLocal({position, rotation, scale});
    return object.Add<T>();
}

/// A unit square that faces up.
MeshPtr Tile() {
    // The order of the corners decides which side is the front; rays from below have to pass
    // through.
    return std::make_shared<Mesh>(
        Mesh{{{{-0.5f, 0, -0.5f}}, {{-0.5f, 0, 0.5f}}, {{0.5f, 0, -0.5f}}, {{0.5f, 0, 0.5f}}}, {0, 1, 2, 2, 1, 3}});
}

float Rough(Vec2 point) { return 30 + 9 * std::sin(point.x * 0.21f) * std::cos(point.y * 0.17f); }

// Writes down each event that reaches its object, in order, as a word and the other side's name.
struct Recorder : Component {
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Name()); }
    void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Name()); }
    void OnCollision(const Contact& contact) override { events.push_back("hit " + contact.other->Name()); }

    std::vector<std::string> StepAt(Vec3 position) {
        Owner().SetPosition(position);
        Physics::Step(kStep);
        // Taking the list and leaving it empty makes each result cover one step only.
        return std::exchange(events, {});
    }

    std::vector<std::string> events;
};

template <class T>
Recorder& Flyer(Vec3 position) {
    Object& object = Place<T>("flyer", position).Owner();
    object.Add<RigidBody>().kinematic = true;
    Recorder& recorder = object.Add<Recorder>();
    // This step makes the start the place that the next one moves from; its events are thrown
    // away.
    recorder.StepAt(position);
    return recorder;
}

TEST(Physics, CastsMeetEachShapeWhereItsTransformPutsIt) {
    Place<BoxCollider>("box", {0, 0, 0}, {2, 2, 2}, Euler(0, 0, 45));
    Place<SphereCollider>("sphere", {20, 0, 0}, {1, 6, 1});
    Place<CapsuleCollider>("capsule", {40, 0, 0}, {1, 4, 1});
    // The negative scale mirrors the corners' order, but the square still has to face up.
    Place<MeshCollider>("mesh", {60, 1, 0}, {-8, 1, 8}, YawRotation(30)).mesh = Tile();
    // Each pair is an x to probe and the height expected there. The turned box shows half its
    // diagonal, the sphere takes its largest scale (0.5 * 6 = 3), and the capsule, 2 high, reaches
    // 1 * 4. The mesh is probed 3 off its center, which only its stretched size covers.
    const std::pair<float, float> tops[] = {{0, std::sqrt(2.0f)}, {20, 3}, {40, 4}, {63, 1}};
    for (const auto& [x, top] : tops) {
        for (const float radius : {0.0f, 2.0f}) {
            const auto hit = Physics::SphereCast({{x, 500, 0}, kDown}, radius, kInfinity);
            ASSERT_TRUE(hit) << x;
            EXPECT_NEAR(hit->point.y, top, 0.01f) << x;
            // The distance is how far the sphere's center travels: with radius 2 over the top at 3
            // it is 495. A cast one unit shorter has to miss.
            EXPECT_NEAR(hit->distance, 500 - top - radius, 0.01f) << x;
            EXPECT_FALSE(Physics::SphereCast({{x, 500, 0}, kDown}, radius, 499 - top - radius)) << x;
        }
    }
    EXPECT_FALSE(Physics::Raycast({{20, 1, 0}, kDown}, 50)) << "from inside";
    EXPECT_FALSE(Physics::Raycast({{60, -5, 0}, kUp}, 50)) << "from behind";
    EXPECT_FALSE(Physics::Raycast({kNowhere, kDown}, 50));
    EXPECT_THAT(Physics::OverlapSphere(kNowhere, 50), IsEmpty());
}

TEST(Physics, QueriesFilterAndFollowChanges) {
    Collider& low = Place<BoxCollider>("low", {0, 0, 0});
    Collider& animal = Place<BoxCollider>("animal", {0, 5, 0});
    Collider& zone = Place<BoxCollider>("zone", {0, 10, 0});
    animal.Owner().SetLayer(Layers::kAnimal);
    zone.isTrigger = true;
    const auto hits = [](const QueryFilter& filter) {
        std::vector<Collider*> colliders;
        for (const Hit& hit : Physics::RaycastAll({{0, 20, 0}, kDown}, 50, filter)) colliders.push_back(hit.collider);
        return colliders;
    };
    // Hits come nearest first, from the top down. Without the flag, triggers are left out, as the
    // next two lines show.
    EXPECT_THAT(hits({.triggers = true}), ElementsAre(&zone, &animal, &low));
    EXPECT_THAT(hits({.layers = AllBut(Layers::kAnimal)}), ElementsAre(&low));
    EXPECT_THAT(hits({.ignore = &low.Owner()}), ElementsAre(&animal));
    // The top of the low box is 4.5 away, just within reach. The zone is as near above, but it is
    // a trigger.
    EXPECT_THAT(Physics::OverlapSphere({0, 5, 0}, 4.6f), ElementsAre(&low, &animal));
    // The box's edge at (0.5, 0.5) is 0.8 away along both axes, which makes 1.13, more than the
    // radius.
    EXPECT_THAT(Physics::OverlapSphere({1.3f, 1.3f, 0}, 1), IsEmpty()) << "only the bounds overlap";

    // The copy must have a collider of its own, which stays when the original moves away. No step
    // runs between these changes and the queries.
    Collider* copy = low.Owner().Clone({0, 7, 0}, {}).Get<Collider>();
    low.Owner().Move({30, 0, 0});
    animal.SetEnabled(false);
    EXPECT_THAT(hits({}), ElementsAre(copy));
    copy->Owner().DestroyNow();
    low.Owner().SetPosition(kNowhere);
    EXPECT_THAT(hits({}), IsEmpty());
}

TEST(Physics, TerrainIsTheSurfaceThatIsDrawn) {
    Terrain& terrain = AddGround({1000, -5, -2000}, 256, Rough);
    SeededRandom random(1);
    for (int i = 0; i < 500; ++i) {
        // Every ray has to land on the terrain. The ground is at least at 16, so a ray falls 44 at
        // most and drifts 66 sideways; with the 40 of its start that is 106, short of the 128 to
        // the edge.
        const Vec3 origin = Vec3(1128, 60, -1872) + Flat(random.InSphere()) * 40.0f;
        const Vec3 direction = i % 2 ? kDown : Normalize(kDown + Flat(random.InSphere()) * 1.5f);
        const auto ray = Physics::Raycast({origin, direction}, 300);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->point.y, terrain.HeightAt(ray->point), 2e-3f);
        EXPECT_LT(Distance(ray->point, origin + direction * ray->distance), 0.01f);

        const auto sphere = Physics::SphereCast({origin, direction}, 2, 300);
        ASSERT_TRUE(sphere);
        const Vec3 center = origin + direction * sphere->distance;
        // Where the cast stops, the sphere touches without sinking in, so there is next to nothing
        // to push out.
        EXPECT_LT(Length(Physics::Depenetrate(center, 2)), 0.01f);
        EXPECT_FALSE(Physics::SphereCast({center, sphere->normal}, 2, 0.1f)) << "it is free to leave";
        EXPECT_TRUE(Physics::SphereCast({center, -sphere->normal}, 2, 0.1f)) << "but not to sink";
    }

    // New heights have to reach the collider too: 80 above a terrain placed at -5 is 75.
    terrain.SetHeights(MakeHeights(256, [](Vec2) { return 80.0f; }));
    EXPECT_NEAR(Physics::Raycast({{1100, 200, -1900}, kDown}, 300).value().point.y, 75, 1e-3f);
    // Even from deep below, the way out is up: the center has to come to 75 + 2, which is 57 above
    // 20.
    EXPECT_NEAR(Physics::Depenetrate({1100, 20, -1900}, 2).y, 57, 0.01f);
}

// Searches for scenery leave the colliders of bodies out; one that gains or loses a body changes sides.
TEST(Physics, ASearchWithoutBodiesFindsOnlyStillSolids) {
    Collider& rock = Place<BoxCollider>("rock", {0, 0, 0}, {2, 2, 2});
    Collider& crate = Place<SphereCollider>("crate", {0, 3, 0});
    crate.Owner().Add<RigidBody>().kinematic = true;
    const auto names = [](bool bodies) {
        std::vector<std::string> found;
        for (const Hit& hit : Physics::RaycastAll({{0, 10, 0}, kDown}, 20, {.bodies = bodies})) {
            found.push_back(hit.collider->Name());
        }
        // This test is about which colliders are found, so the order of hits is taken out of it.
        std::ranges::sort(found);
        return found;
    };
    EXPECT_THAT(names(true), ElementsAre("crate", "rock"));
    EXPECT_THAT(names(false), ElementsAre("rock"));

    // The two swap roles: the rock gains a body and the crate loses its own, while a search that
    // includes bodies goes on finding both.
    rock.Owner().Add<RigidBody>().kinematic = true;
    crate.Owner().Get<RigidBody>()->DestroyNow();
    Physics::Step(kStep);
    EXPECT_THAT(names(false), ElementsAre("crate"));
    EXPECT_THAT(names(true), ElementsAre("crate", "rock"));
}

TEST(Triggers, EnterStayAndExitReachBothSides) {
    Collider& zone = Place<BoxCollider>("zone", {}, Vec3(4));
    zone.isTrigger = true;
    const Recorder& zoneSide = zone.Owner().Add<Recorder>();
    // It stands inside the zone, but neither of them has a body, so the zone never reports it.
    Place<BoxCollider>("scenery", {1, 0, 0});
    Recorder& flyer = Flyer<CapsuleCollider>({9, 0, 0});

    // The zone ends at 2 and the capsule's radius is 0.5, so they meet at 2.5, between this step
    // and the next.
    EXPECT_THAT(flyer.StepAt({2.6f, 0, 0}), IsEmpty());
    EXPECT_THAT(flyer.StepAt({2.4f, 0, 0}), ElementsAre("enter zone"));
    EXPECT_THAT(flyer.StepAt({0, 0, 0}), ElementsAre("stay zone"));
    EXPECT_THAT(flyer.StepAt({9, 0, 0}), ElementsAre("exit zone"));
    EXPECT_THAT(flyer.StepAt({12, 0, 0}), IsEmpty());
    EXPECT_THAT(zoneSide.events, ElementsAre("enter flyer", "stay flyer", "exit flyer"));

    flyer.StepAt({});
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    // Nothing moved, but a zone that was off in between counts as a new one: an exit and an enter,
    // not a stay.
    EXPECT_THAT(flyer.StepAt({}), ElementsAre("exit zone", "enter zone")) << "as when a pool reuses it";
    // No exit follows when the zone itself is gone.
    zone.Owner().DestroyNow();
    EXPECT_THAT(flyer.StepAt({}), IsEmpty());
}

TEST(Triggers, AStayReachesTheBodyAboveAColliderThatDoesNotListen) {
    Place<BoxCollider>("zone", {}, Vec3(4)).isTrigger = true;
    Object& flyer = Object::Create("flyer");
    flyer.Add<RigidBody>().kinematic = true;
    Recorder& recorder = flyer.Add<Recorder>();
    // The collider is on the child, while the body and the recorder are on its parent, which has
    // to get the events.
    flyer.CreateChild("wing").Add<SphereCollider>();
    recorder.StepAt({9, 0, 0});
    EXPECT_THAT(recorder.StepAt({}), ElementsAre("enter zone"));
    EXPECT_THAT(recorder.StepAt({0.1f, 0, 0}), ElementsAre("stay zone"));
}

TEST(Triggers, FastBodiesSkipNoneButTeleportsSweepNothing) {
    // The gate is far thinner than a step is long, so only sweeping the way between two places can
    // find it.
    Place<BoxCollider>("gate", {0, 0, 20}, {4, 4, 0.05f}).isTrigger = true;
    Place<SphereCollider>("coin", {0, 0, 10}).isTrigger = true;
    // At 1.2 to the side it is out of reach of the flyers, whose half width adds up with its
    // radius to 1. A sweep that is too wide would touch it.
    Place<SphereCollider>("aside", {1.2f, 0, 15}).isTrigger = true;
    for (Recorder* flyer : {&Flyer<SphereCollider>({}), &Flyer<CapsuleCollider>({}), &Flyer<BoxCollider>({})}) {
        // The gate is named first although the coin is met first, so the order of events is not
        // that of the way.
        EXPECT_THAT(flyer->StepAt({0, 0, 40}), ElementsAre("enter gate", "enter coin"));
        EXPECT_THAT(flyer->StepAt({0, 0, 80}), ElementsAre("exit gate", "exit coin"));
        // This goes back past everything, but 90 in one step counts as a teleport, where 40 still
        // counts as flight.
        EXPECT_THAT(flyer->StepAt({0, 0, -10}), IsEmpty());
    }
}

TEST(Triggers, OnABodyMeetSceneryButNeitherTerrainNorTheirOwnBody) {
    AddGround({-32, 0, -32}, 64, [](Vec2) { return 0.0f; });
    Place<MeshCollider>("deck", {10, 0.2f, 0}).mesh = Tile();
    Recorder& flyer = Flyer<SphereCollider>({});
    // The jaws overlap both the ground and the flyer's own sphere from the start, and neither may
    // cause an event.
    flyer.Owner().CreateChild("jaws").Add<BoxCollider>().isTrigger = true;
    EXPECT_THAT(flyer.StepAt({}), IsEmpty());
    // The deck is solid and has no body. The trigger on the flyer meets it halfway along the step.
    EXPECT_THAT(flyer.StepAt({20, 0, 0}), ElementsAre("enter deck"));
}

TEST(RigidBody, FollowsItsArcThenBouncesToRest) {
    Place<BoxCollider>("floor", {0, -0.05f, 0}, {400, 0.1f, 400});
    Object& ball = Place<SphereCollider>("ball", {0, 10, 0}).Owner();
    const Recorder& recorder = ball.Add<Recorder>();
    RigidBody& body = ball.Add<RigidBody>();
    body.velocity = {5, 0, 0};
    body.bounciness = 0.5f;

    for (int i = 0; i < 50; ++i) Physics::Step(kStep);
    // After one second the ball has moved 5 sideways and fallen 4.905, to a height of about 5.1.
    EXPECT_LT(Distance(ball.Position(), {5, 10 - 9.81f / 2, 0}), 0.01f);
    // That is 6 a step, sixty times the floor's thickness, so the ball would pass through if only
    // its end points were tested. It has to hit once and come back with half the speed.
    body.velocity.y = -300;
    for (int i = 0; i < 2; ++i) Physics::Step(kStep);
    EXPECT_THAT(recorder.events, ElementsAre("hit floor"));
    EXPECT_NEAR(body.velocity.y, 150, 1);

    body.velocity = {3, 0, 0};
    for (int i = 0; i < 500; ++i) Physics::Step(kStep);
    // The floor's top is at 0, so a ball at rest has its center one radius above. Its sideways
    // speed has to die away as well.
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.01f);
    EXPECT_LT(Length(body.velocity), 0.01f);
}

}  // namespace
}  // namespace vandrel
