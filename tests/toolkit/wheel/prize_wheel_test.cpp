/*
 * Checks how a prize wheel draws a piece, spins to it and reports it. The fixture puts a wheel
 * with four pieces on a canvas. A spin draws its piece, turns the face over spinSeconds and then
 * calls the action; Finish() cuts the turning short but still leads to that one call.
 */
#include "toolkit/wheel/prize_wheel.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "game/ui/ui_kit.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

class PrizeWheelTest : public EngineTest {
protected:
    PrizeWheel& wheel = []() -> PrizeWheel& {
        auto& made = UiKit::Rect("Wheel", Canvas::Create("Canvas", {1920, 1080}).Owner()).Owner().Add<PrizeWheel>();
        // The last number is the chance: 50, 0, 30 and 20 add up to 100, which puts the borders
        // between pieces at 0.5 and 0.8 of the sample range. Piece 1 has no share, so 0.5 goes
        // straight to piece 2.
        made.pieces = {{0, "Gold", 100, 50}, {1, "Gems", 5, 0}, {2, "Spins", 2, 30}, {3, "Gold", 500, 20}};
        return made;
    }();
};

TEST_F(PrizeWheelTest, DrawsByTheChancesAndNeverAPieceWithoutOne) {
    for (const auto& [sample, piece] :
         {std::pair{0.0f, 0}, {0.49f, 0}, {0.5f, 2}, {0.79f, 2}, {0.8f, 3}, {0.999f, 3}}) {
        EXPECT_EQ(wheel.PieceAt(sample), piece) << sample;
    }
}

TEST_F(PrizeWheelTest, StopsOnceWithThePieceUnderThePointer) {
    std::vector<int> stops;
    ASSERT_TRUE(wheel.Spin([&](const PrizeWheel::Piece& piece) { stops.push_back(piece.Index); }));
    EXPECT_FALSE(wheel.Spin({})) << "one spin at a time";
    Seconds(wheel.spinSeconds / 2);
    EXPECT_TRUE(wheel.IsSpinning());
    Seconds(wheel.spinSeconds / 2 + 0.1);
    ASSERT_EQ(stops.size(), 1);
    EXPECT_EQ(stops[0], wheel.Drawn().Index);
    EXPECT_NE(stops[0], 1);

    // The pointer stands inside the drawn piece's wedge.
    const Vec3 top = wheel.Owner().LocalRotation() * Vec3(0, 1, 0);
    // A turn by t carries the up vector to (-sin t, cos t), so this gives back t in degrees,
    // counted anticlockwise.
    const float turn = std::atan2(-top.x, top.y) * 180 / kPi;
    // Four pieces take 90 degrees each, so the pointer may be up to 45 from the middle. The
    // remainder folds whole turns away, since 350 and -10 are the same place.
    EXPECT_NEAR(std::remainder(turn - wheel.TurnOf(stops[0]), 360.0f), 0, 45);
}

TEST_F(PrizeWheelTest, FinishingStopsAtOnceAndTheActionRunsOnce) {
    int stops = 0;
    wheel.Spin([&](const PrizeWheel::Piece&) { ++stops; });
    Seconds(0.5);
    wheel.Finish();
    wheel.Finish();
    Seconds(wheel.spinSeconds);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(wheel.IsSpinning());
}

TEST_F(PrizeWheelTest, ItsPrizesStayUprightWhileItTurnsAndOnceItStands) {
    Object& prize = UiKit::Rect("Prize", wheel.Owner()).Owner();
    wheel.upright.emplace_back(prize);
    // The cosine of the tilt: 1 is upright and -1 upside down.
    const auto up = [](const Object& object) { return Dot(object.Rotation() * Vec3(0, 1, 0), Vec3(0, 1, 0)); };
    ASSERT_TRUE(wheel.Spin([](const PrizeWheel::Piece&) {}));
    float leastFaceUp = 1;
    for (int step = 0; step < 12; ++step) {
        Seconds(0.25);
        // The lowest value is kept to prove that the face really tipped over, without which the
        // prize's check would mean little.
        leastFaceUp = std::min(leastFaceUp, up(wheel.Owner()));
        EXPECT_NEAR(up(prize), 1, 1e-4) << step;
    }
    EXPECT_LT(leastFaceUp, 0) << "the face itself turned upside down on the way";
    wheel.Finish();
    EXPECT_NEAR(up(prize), 1, 1e-4);
}

}  // namespace
}  // namespace vandrel
