#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/math/shapes.h"

namespace vandrel {
namespace {

constexpr float kTolerance = 1e-3f;

TEST(Math, AxesAreLeftHandedWithYawFromZTowardsX) {
    EXPECT_LT(Distance(YawRotation(90) * kForward, kRight), kTolerance);
    EXPECT_LT(Distance(Euler(90, 0) * kForward, kDown), kTolerance);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, kTolerance);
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

TEST(Math, SeededSequencesNeverChange) {
    SeededRandom random(42);
    EXPECT_NEAR(random.Sample(), 0.6681064659, 1e-9);
    EXPECT_NEAR(random.Sample(), 0.1409072984, 1e-9);
}

}  // namespace
}  // namespace vandrel
