/*
 * Runs path searches and agents over hilly ground, with boxes as areas, scenery and obstacles.
 * NavArea says where floor may be baked, Navigation answers searches on it directly, and NavAgent
 * follows a path as frames go by. Searches made straight after placing boxes expect finished
 * answers, whereas the agent tests let frames pass through Seconds, Frames or Until, which also
 * limits how long an agent may take. Expected places and times follow from box sizes and from the
 * speed that Send sets.
 */
#include "engine/navigation/navigation.h"

#include "engine/physics/rigid_body.h"
#include "support/fixtures.h"
#include "support/ground.h"

namespace vandrel {
namespace {

using Status = NavPath::Status;

class NavigationTest : public EngineTest {
protected:
    NavigationTest() : ground(AddGround({-200, 0, -200}, 400, Hills)) {}

    // Heights run from 6 to 14, and the origin lies at exactly 10.
    static float Hills(Vec2 point) { return 10 + 4 * std::sin(point.x / 20) * std::cos(point.y / 25); }
    Vec3 At(float x, float z) const { return {x, ground->HeightAt({x, 0, z}), z}; }

    template <class T>
    T& Place(Vec3 position) {
        Object& object = Object::Create("Thing");
        object.SetPosition(position);
        return object.Add<T>();
    }
    template <class T>
    T& PlaceBox(float x, float z, Vec3 size) {
        // The box is centered on the ground, so half of its height stands above it.
        T& box = Place<T>(At(x, z));
        box.size = size;
        return box;
    }
    NavAgent& Send(Vec3 from, Vec3 to) {
        NavAgent& agent = Place<NavAgent>(from);
        // These give full speed after a quarter of a second, which the time limits in the tests
        // count on.
        agent.speed = 10;
        agent.acceleration = 40;
        EXPECT_TRUE(agent.SetDestination(to));
        return agent;
    }

    Ref<Terrain> ground;
};

TEST_F(NavigationTest, PathsGoRoundSceneryButNotRoundBodiesOrTriggers) {
    PlaceBox<NavArea>(0, 0, Vec3(120));
    // The wall reaches from x -20 to 20. Starting at x 5, the shorter way is round its right end,
    // with some room left for the agent's width, hence a corner beyond 21.
    PlaceBox<BoxCollider>(0, 0, {40, 30, 0.2f});
    PlaceBox<BoxCollider>(40, 0, Vec3(10)).isTrigger = true;
    PlaceBox<BoxCollider>(40, 20, Vec3(10)).Owner().Add<RigidBody>().kinematic = true;
    PlaceBox<BoxCollider>(-40, 40, {20, 40, 20});

    const NavPath detour = Navigation::FindPath(At(5, -30), At(5, 30));
    ASSERT_EQ(detour.status, Status::Complete);
    EXPECT_THAT(detour.corners, testing::Contains(testing::Truly([](Vec3 corner) { return corner.x > 21; })));
    // Both the trigger and the body stand right on this line. Two corners, the start and the end,
    // mean that neither bent it.
    EXPECT_EQ(Navigation::FindPath(At(40, -40), At(40, 40)).corners.size(), 2u);
    // The rock's sides are 10 away and its top is higher still, so a search of 5 could only find
    // floor inside it.
    EXPECT_FALSE(Navigation::Nearest(At(-40, 40), 5)) << "no floor inside a rock";
}

TEST_F(NavigationTest, OnlyOpenAreasAreWalkableAndOverlappingOnesJoin) {
    PlaceBox<NavArea>(0, 0, Vec3(80));
    // A start outside every area makes a path invalid, while an end outside only makes it partial:
    // it leads to the area's edge at 40, less a margin.
    EXPECT_EQ(Navigation::FindPath(At(90, 0), At(0, 0)).status, Status::Invalid);
    const NavPath out = Navigation::FindPath(At(0, 0), At(90, 0));
    EXPECT_EQ(out.status, Status::Partial);
    EXPECT_NEAR(out.corners.back().x, 38, 1.5f);

    // It spans x 30 to 110 and so shares a strip of 10 with the first. Closing and reopening it
    // has to cut and restore the way across.
    NavArea& second = PlaceBox<NavArea>(70, 0, Vec3(80));
    for (const bool open : {true, false, true}) {
        second.SetEnabled(open);
        EXPECT_EQ(Navigation::FindPath(At(0, 0), At(90, 0)).status, open ? Status::Complete : Status::Partial);
    }
}

TEST_F(NavigationTest, ASceneStartsWithoutTheLastOnesTilesOrSettings) {
    NavSettings::Current().cellSize = 0.5f;
    PlaceBox<NavArea>(0, 0, Vec3(40));
    ASSERT_TRUE(Navigation::Nearest(At(0, 0), 2));
    // The new scene has an area but no ground, so floor found at height 10, where the old ground
    // lay, could only be a leftover.
    LoadScene("Void", [this] { Place<NavArea>({}).size = Vec3(40); });
    EXPECT_EQ(NavSettings::Current().cellSize, 1);
    EXPECT_FALSE(Navigation::Nearest({0, 10, 0}, 20));
}

TEST_F(NavigationTest, AnAgentSetsOffWhileItsAreaIsBakedAndKeepsToTheGround) {
    PlaceBox<NavArea>(0, 0, Vec3(300));
    PlaceBox<BoxCollider>(0, 0, {4, 30, 60});
    NavAgent& agent = Send(At(-100, 0), At(100, 10));
    agent.baseOffset = 1;
    Seconds(0.5);
    // By now the agent could have covered 3.75: 1.25 while speeding up and 2.5 at full speed.
    // Waiting for the whole area first would leave it at -100.
    EXPECT_GT(agent.Position().x, -98);
    Until(
        [&] {
            EXPECT_EQ(agent.PathStatus(), Status::Complete);
            EXPECT_NEAR(agent.Position().y, ground->HeightAt(agent.Position()) + 1, 0.01f);
            // The wall is 2 to each side of x 0 and 30 to each side of z 0; the agent's center has
            // to keep half a unit more from its long faces.
            EXPECT_FALSE(std::abs(agent.Position().x) < 2.5f && std::abs(agent.Position().z) < 30);
            return !agent.HasPath() || HasFailure();
        },
        23);
    // The way round the wall's end is about 206 long, or 21 seconds at speed 10, so the limit of
    // 23 leaves little room for dawdling.
    EXPECT_LT(FlatDistance(agent.Position(), At(100, 10)), 0.1f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // The ground goes on to 200 but the area ends at 150, so an agent there has no floor to start
    // from.
    EXPECT_FALSE(Place<NavAgent>(At(180, 0)).SetDestination(At(0, 0)));
}

TEST_F(NavigationTest, AnObstacleBlocksAPathUntilItGoes) {
    PlaceBox<NavArea>(0, 0, {30, 100, 120});
    NavAgent& agent = Send(At(0, -50), At(0, 50));
    Seconds(1);
    // Wider than the area, the wall leaves no gap at its sides. The agent, already on its way, has
    // to notice without being sent again.
    NavObstacle& wall = PlaceBox<NavObstacle>(0, 0, {40, 20, 4});
    Until([&] { return agent.PathStatus() == Status::Partial; }, 0.5);
    Until([&] { return agent.RemainingDistance() <= agent.stoppingDistance; }, 8);
    EXPECT_NEAR(agent.Position().z, -4.5f, 1.5f);
    // Waiting at the wall does not count as arriving: the path is kept, so the agent goes on once
    // the wall is destroyed.
    EXPECT_TRUE(agent.HasPath());

    PlaceBox<NavObstacle>(10, -30, Vec3(4));
    Until([&] { return agent.PathStatus() != Status::Partial || Time::SinceSceneLoad() > 10; }, 10);
    EXPECT_EQ(agent.PathStatus(), Status::Partial) << "another obstacle changes nothing";

    wall.Owner().Destroy();
    Until([&] { return !agent.HasPath(); }, 8);
    EXPECT_NEAR(agent.Position().z, 50, 0.1f);
}

TEST_F(NavigationTest, BoxesWithFlatTopsAreFloorsWhicheverWayTheyFaceAboutTheUpright) {
    PlaceBox<NavArea>(0, 0, Vec3(300));
    const struct {
        float x, yaw, pitch;
        bool floor;
    } boxes[] = {{-80, 0, 0, true}, {0, 35, 0, true}, {80, 0, 60, false}};
    for (const auto& box : boxes) {
        BoxCollider& block = PlaceBox<BoxCollider>(box.x, 60, {30, 8, 30});
        block.Owner().SetRotation(Euler(box.pitch, box.yaw));
        const Vec3 top = At(box.x, 60) + kUp * 4.0f;
        // The ground lies about 4 below the top, out of reach of a search of 1, so any floor found
        // is the box's own.
        const auto floor = Navigation::Nearest(top, 1);
        EXPECT_EQ(floor.has_value(), box.floor) << "box at " << box.x;
        if (floor && box.floor) {
            EXPECT_NEAR(floor->y, top.y, 0.5f) << "box at " << box.x;
        }
    }
}

TEST_F(NavigationTest, AnAreaThatMovesWhileItsTilesAreBakedEndsUpWhereItWent) {
    NavArea& area = PlaceBox<NavArea>(0, 0, Vec3(40));
    // Two frames let the work on the old place begin, so that the move comes in the middle of it.
    Frames(2);
    area.Owner().SetPosition(At(120, 0));
    Frames(200);
    EXPECT_FALSE(Navigation::Nearest(At(0, 0), 2));
    EXPECT_TRUE(Navigation::Nearest(At(120, 0), 2));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    PlaceBox<NavArea>(0, 0, Vec3(60));
    NavAgent& a = Send(At(-20, 5), At(20, 5));
    NavAgent& b = Send(At(20, 5), At(-20, 5));
    a.radius = b.radius = 1;
    float closest = kInfinity;
    Until(
        [&] {
            closest = std::min(closest, FlatDistance(a.Position(), b.Position()));
            return !a.HasPath() && !b.HasPath();
        },
        6);
    // Two radii of 1 touch at a distance of 2; a tenth of overlap is let through.
    EXPECT_GT(closest, 1.9f);
}

TEST_F(NavigationTest, AnAgentThatOthersMoveOnlyAdvises) {
    PlaceBox<NavArea>(0, 0, Vec3(100));
    PlaceBox<BoxCollider>(0, 0, {4, 30, 30});
    NavAgent& agent = Send(At(-20, 3), At(20, 3));
    agent.movesObject = false;
    Seconds(1);
    EXPECT_EQ(agent.Position(), At(-20, 3));
    // The wall ends at z 15 and -15. From z 3 the upper end is nearer, so the advice points well
    // towards positive z.
    EXPECT_GT(agent.DesiredVelocity().z, 4);

    // The agent has to plan anew from where it was put: straight down z at full speed, with 40 - 3
    // = 37 to go.
    agent.Owner().SetPosition(At(20, 40));
    Frames(2);
    EXPECT_NEAR(agent.DesiredVelocity().z, -10, 0.1f);
    EXPECT_NEAR(agent.RemainingDistance(), 37, 0.5f);
}

}  // namespace
}  // namespace vandrel
