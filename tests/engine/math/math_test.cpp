#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/math/shapes.h"

namespace vandrel {
namespace {

constexpr float kTolerance = 1e-3f;

TEST(Math, AxesAreLeftHandedWithYawFromZTowardsX) {
    EXPECT_LT(Distance(YawRotation(90) * kForward, kRight), kTolerance);
    EXPECT_LT(Distance(Euler(90, 0) * kForward, kDown), kTolerance);
    EXPECT_LT(Distance(LookRotation({1, 0, 0}) * kRight, -kForward), kTolerance);
    EXPECT_LT(Distance(EulerAngles(Euler(20, -130, 45)), {20, -130, 45}), kTolerance);
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
    EXPECT_EQ(Normalize(Vec3{}), Vec3{});
    EXPECT_EQ(Angle(Vec3{}, kUp), 0);
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), kTolerance);
    EXPECT_LT(Distance(FromToRotation(kUp, kDown) * kUp, kDown), kTolerance);
}

TEST(Math, RoundingSendsHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToInt(kNaN), 0);
}

TEST(Math, AChaserTrailsASteadyTargetByTheSameAtAnyFrameRate) {
    constexpr float kSpeed = 90;
    constexpr float kRate = 3.6f;
    for (const auto& frames : {std::pair(1 / 60.0f, 1 / 60.0f), std::pair(0.012f, 0.05f)}) {
        float target = 170;
        float follower = target;
        float angle = follower;
        for (int frame = 0; frame < 400; ++frame) {
            const float seconds = frame % 2 ? frames.first : frames.second;
            const float from = std::exchange(target, target + kSpeed * seconds);
            follower = Chase(follower, from, target, kRate, seconds);
            angle = ChaseAngle(angle, DeltaAngle(0, from), DeltaAngle(0, target), kRate, seconds);
            if (frame > 300) {
                ASSERT_NEAR(target - follower, kSpeed / kRate, kTolerance) << frames.second;
            }
        }
        // Round and round the wrap, it counts its turns as it goes.
        EXPECT_NEAR(angle, follower, 0.01f);
    }
    EXPECT_EQ(Chase(4.0f, 7.0f, 7.0f, 3, 0), 4);
}

TEST(Math, ASegmentCrossesABoxThroughItOrByEndingInIt) {
    const Bounds box{{0, 0, 0}, {2, 2, 2}};
    const struct {
        Vec3 from, to;
        bool crosses;
    } cases[] = {
        {{-1, 1, 1}, {3, 1, 1}, true},              // through, along an axis
        {{-1, -1, -1}, {3, 3, 3}, true},            // through, slanting
        {{-1, 1, 1}, {1, 1, 1}, true},              // ends inside
        {{-3, 1, 1}, {-1, 1, 1}, false},            // stops short
        {{-1, 3, 1}, {3, 3, 1}, false},             // passes over, parallel to a face
        {{3, 1, 1}, {5, 1, 1}, false},              // points away from it
        {{1.5f, 1, 3.5f}, {3.5f, 1, 1.5f}, false},  // slants past a corner
        {{1, 1, 1}, {1, 1, 1}, true},               // a point inside
    };
    for (const auto& each : cases) EXPECT_EQ(box.CrossedBy(each.from, each.to), each.crosses) << each.from.x;
    EXPECT_FALSE(Bounds{}.CrossedBy({-1, 0, 0}, {1, 0, 0}));
}

TEST(Math, ASegmentCrossesATriangleFromEitherSideOrByEndingOnIt) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{0, 2, 0};
    const Vec3 c{2, 0, 0};
    const struct {
        Vec3 from, to;
        bool crosses;
    } cases[] = {
        {{0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, true},     // through its front
        {{0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, true},     // through its back
        {{1, 1, 1}, {0.2f, 0.2f, -1}, true},           // slanting, over the long edge at first
        {{0.5f, 0.5f, 1}, {0.5f, 0.5f, 0}, true},      // ends on it
        {{0.5f, 0.5f, 3}, {0.5f, 0.5f, 1}, false},     // stops short
        {{1.2f, 1.2f, -1}, {1.2f, 1.2f, 1}, false},    // beside the long edge, inside its box
        {{-0.1f, 0.5f, -1}, {-0.1f, 0.5f, 1}, false},  // beside a short edge
        {{-1, 0.5f, 0}, {3, 0.5f, 0}, false},          // within its plane
    };
    for (const auto& each : cases) EXPECT_EQ(SegmentCrossesTriangle(each.from, each.to, a, b, c), each.crosses);
}

TEST(Math, SeededSequencesNeverChange) {
    SeededRandom random(42);
    EXPECT_NEAR(random.Sample(), 0.6681064659, 1e-9);
    EXPECT_NEAR(random.Sample(), 0.1409072984, 1e-9);
}

}  // namespace
}  // namespace vandrel
