/*
 * Runs tweens on a single object in simulated time and checks the values they write, when they end
 * and what their callbacks may do. ToTen supplies a linear tween from 0 to 10 that records its
 * value and counts its completions, so a value can be worked out from the time passed.
 */
#include "toolkit/tween/tween.h"

#include "support/fixtures.h"

namespace vandrel {
namespace {

struct TweenTest : EngineTest {
    TweenId ToTen(TweenSettings settings) {
        settings.ease = Ease::Linear;
        settings.onComplete = [this] { ++completions; };
        return Tweens::Between(
            owner, 0.0f, 10.0f, [this](float v) { value = v; }, settings);
    }

    Object& owner = Object::Create("Owner");
    // Lies outside 0 to 10, so -1 proves that a tween has not written yet.
    float value = -1;
    int completions = 0;
};

TEST_F(TweenTest, WaitsRunsAndEndsExactly) {
    const TweenId tween = ToTen({.seconds = 1, .delay = 0.5f});
    Seconds(0.4);
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(Tweens::IsRunning(owner));
    // One second has passed, of which 0.5 was delay, so half of the run is done: 5.
    Seconds(0.6);
    EXPECT_NEAR(value, 5, 0.01f);
    Seconds(1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tweens::IsRunning(tween));
}

TEST_F(TweenTest, OnlyRealTimeRunsWhilePaused) {
    Time::SetScale(0);
    ToTen({.realTime = false});
    Tweens::Scale(owner, Vec3(2), {.ease = Ease::OutBack});
    Seconds(0.2);
    EXPECT_GT(owner.LocalScale().x, 2);
    Seconds(1);
    EXPECT_EQ(owner.LocalScale(), Vec3(2));
    // The game-time tween has written its start value, 0 instead of -1, but has not advanced.
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, KillStopsAndCompleteJumpsToTheEnd) {
    ToTen({.seconds = 1, .loops = TweenSettings::kForever, .yoyo = true});
    // Three full legs end at 10, and a quarter of the way back gives 7.5.
    Seconds(3.25);
    Tweens::Complete(owner);
    Frames(5);
    EXPECT_NEAR(value, 7.5f, 0.01f) << "an endless tween has no end to jump to";

    const TweenId killed = ToTen({});
    const TweenId spared = ToTen({.loops = 2, .yoyo = true});
    Tweens::Kill(killed);
    Tweens::Complete(spared);
    Seconds(1);
    // Two loops with yoyo go up and back, so the end to jump to is 0, not 10.
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayStartTweensAndDestroyTheOwner) {
    const Ref<Object> alive = owner;
    const auto again = [this] { Tweens::Scale(owner, Vec3(3), {.onComplete = [this] { owner.DestroyNow(); }}); };
    Tweens::Scale(owner, Vec3(2), {.onComplete = again});
    // This finishes the first scaling, whose callback starts the second. The new one is not
    // completed along with it, hence the scale of 2 below.
    Tweens::Complete(owner);
    EXPECT_EQ(owner.LocalScale(), Vec3(2));
    ToTen({.seconds = 1});
    Seconds(2);
    EXPECT_FALSE(alive);
    // The second scaling destroys the owner when it ends, which cuts this tween off before 0.4 of
    // its second.
    EXPECT_LT(value, 4);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, APunchPeaksAtItsAmountAndComesBack) {
    Tweens::Punch(owner, Vec3(0.2f), 0.3f, 8, 0.6f);
    float peak = 0;
    for (int i = 0; i < 20; ++i, Frames()) peak = std::max(peak, owner.LocalScale().x);
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    EXPECT_EQ(owner.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace vandrel
