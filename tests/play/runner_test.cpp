/*
 * Plays the runner by touch: a run of 300 units past the obstacles, a deliberate crash, a restart,
 * and the question asked before quitting. Steer looks up what lies ahead and drags the finger by
 * one step per call; the finger's place is kept in the fixture, so it must be put down there
 * before the first step and lifted at the end.
 */
#include "engine/runtime.h"
#include "game/levels/runner/player_controller.h"
#include "game/levels/runner/scores.h"
#include "support/fixtures.h"

namespace vandrel::Quillon {
namespace {

class RunnerPlay : public PlayTest {
protected:
    /// The nearest thing ahead of the ship that has the tag.
    static const Object* Next(std::string_view tag, float shipZ) {
        const Object* next = nullptr;
        for (const Object* object : FindTagged(tag)) {
            const float z = object->Position().z;
            // An object counts until it is one unit behind, so the ship does not swing back while
            // still beside it. The result is null when nothing is ahead.
            if (z > shipZ - 1 && (!next || z < next->Position().z)) next = object;
        }
        return next;
    }

    /// Drags the ship towards a coin that comes first, and otherwise at the next obstacle or round it.
    void Steer(bool intoObstacles) {
        const Vec3 ship = Find<PlayerController>()->Position();
        const Object* obstacle = Next("Enemy", ship.z);
        const Object* coin = Next("Gold", ship.z);
        float wanted = obstacle ? obstacle->Position().x : 0;
        // Passes on the other side of the middle: an obstacle at x 2 gives -1.5.
        if (!intoObstacles) wanted = -1.5f * Sign(wanted);
        if (coin && (!obstacle || coin->Position().z < obstacle->Position().z)) wanted = coin->Position().x;
        // The finger moves 40 for each unit the ship is off, but at most 10 a step: 0.1 off gives
        // 4, while 1.5 off would give 60 and is cut to 10.
        finger.x += Clamp((wanted - ship.x) * 40, -10, 10);
        FingerMove(1, finger);
    }

    Vec2 finger{640, 400};
};

TEST_F(RunnerPlay, ARunGoesFromStartToCrashAndRestartsStraightIntoPlay) {
    Start("Runner");
    Seconds(1);
    EXPECT_EQ(Find<PlayerController>()->Position().z, 0);
    Tap("START");
    FingerDown(1, finger);
    while (Find<PlayerController>()->Position().z < 300) {
        Steer(false);
        // Ends the test on an early crash, after which the ship might never reach 300.
        ASSERT_TRUE(GameManager::IsPlaying());
    }
    EXPECT_EQ(Find<PlayerController>()->Speed(), 10);
    EXPECT_NEAR(ScoreManager::Instance()->Score(), 300, 1);
    EXPECT_GT(CoinManager::Coins(), 0);
    EXPECT_EQ(ObjectsNamed("partOfRoad_").size(), 12u);

    for (int frame = 0; frame < FramesIn(20) && GameManager::IsPlaying(); ++frame) Steer(true);
    FingerUp(1, finger);
    Until("GAME OVER", 1);
    // Read before the restart, which sets the score back; it must turn up later as the high score.
    const int score = ScoreManager::Instance()->Score();
    EXPECT_EQ(GameManager::GameCount(), 1);

    Tap("Restart");
    Seconds(0.3);
    EXPECT_TRUE(GameManager::IsPlaying());
    // The restart must not leave a second manager beside the first.
    EXPECT_EQ(FindAll<GameManager>().size(), 1u);
    EXPECT_LT(ScoreManager::Instance()->Score(), 3);
    EXPECT_EQ(ScoreManager::HighScore(), score);
}

TEST_F(RunnerPlay, EachReleaseOfTheBackKeyAsksBeforeQuitting) {
    Start("Runner");
    Seconds(1);
    // The second round shows that answering "No" leaves the key able to ask again.
    for (int time = 0; time < 2; ++time) {
        Press(Key::Escape);
        Until("Are you sure you want to exit?", 1);
        EXPECT_TRUE(Shows("Exit Game"));
        // Once it has popped in.
        Seconds(0.5);
        Tap("No");
        Seconds(1);
        EXPECT_FALSE(Shows("Exit Game"));
    }
    EXPECT_FALSE(Runtime::QuitRequested());
    Press(Key::Escape);
    Until("Exit Game", 1);
    Seconds(0.5);
    Tap("Yes");
    EXPECT_TRUE(Runtime::QuitRequested());
}

}  // namespace
}  // namespace vandrel::Quillon
