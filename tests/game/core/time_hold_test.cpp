/*
 * Checks that several holds on the one global time scale give the lowest of them until it ends,
 * and that a hold ends with the component that owns it.
 */
#include "game/core/time_hold.h"

#include "support/fixtures.h"

namespace vandrel {
namespace {

struct Holder : Component {
    TimeHold hold;
};

using TimeHoldTest = EngineTest;

TEST_F(TimeHoldTest, TheLowestHoldWinsInWhateverOrderTheyEnd) {
    TimeHold slowMotion, pause;
    slowMotion.Slow(0.3f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.3f * Time::kDefaultFixedStep);
    pause.Stop();
    slowMotion.Slow(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    slowMotion.Release();
    EXPECT_EQ(Time::Scale(), 0);
    pause.Release();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
}

TEST_F(TimeHoldTest, EndsWithItsOwnerAndIsNotCloned) {
    Object& original = Object::Create("Pause");
    original.Add<Holder>().hold.Stop();
    // The clone outlives the scene, so a copied hold would keep the scale at 0 in "Next".
    original.Clone().MakePersistent();
    LoadScene("Next");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace vandrel
