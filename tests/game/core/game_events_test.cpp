/*
 * Checks the event ids the game sends to analytics and that a failing service cannot disturb play.
 * The tests swap the device's service for one that throws, and when they do so matters: after the
 * start event has gone out, or before.
 */
#include "game/core/game_events.h"

#include "support/fixtures.h"

namespace vandrel {
namespace {

using GameEventsTest = EngineTest;

struct BrokenAnalytics final : AnalyticsService {
    int attempts = 0;

    void Send(const AnalyticsEvent&) override {
        ++attempts;
        throw std::runtime_error("Offline");
    }
};

TEST_F(GameEventsTest, FormsIdsFromCleanedParts) {
    Preferences::SetInt("LevelNumber", 14);
    LoadScene("Level3_05");
    // Capitals are lowered, and a space or a colon becomes an underscore, so ": " gives two. An
    // empty part becomes "unknown".
    GameEvents::ModeResult("Boss Rush", "cleared: all", 5);
    GameEvents::AdOpportunity("");
    GameEvents::StoryChapter(3);
    GameEvents::LevelComplete(GameEvents::CurrentLevel().chapter, GameEvents::CurrentLevel().mission, 2);
    EXPECT_THAT(TakeEventIds(), testing::ElementsAre("app:started", "mode:result:boss_rush:cleared__all",
                                                     "ads:opportunity:unknown:shown", "story:chapter:03",
                                                     "complete:chapter03:mission05"));
    LoadScene("Levels");
    // Without a number in the scene name there is no chapter.
    EXPECT_EQ(GameEvents::CurrentLevel().chapter, 0);
}

TEST_F(GameEventsTest, AFailureToSendIsOnlyAWarning) {
    // Asking first gets the start event out through the working service, so what fails below is a
    // later event.
    ASSERT_TRUE(GameEvents::Ready());
    Device().analytics = std::make_shared<BrokenAnalytics>();
    GameEvents::ModeStart("Race");
    EXPECT_EQ(Logged("[Analytics] Offline"), 1);
}

TEST_F(GameEventsTest, AFailedStartIsNotTriedAgain) {
    const auto broken = std::make_shared<BrokenAnalytics>();
    Device().analytics = broken;
    GameEvents::ModeStart("Race");
    GameEvents::ModeStart("Arena");
    // The failed start uses the one attempt, and neither ModeStart sends anything after it.
    EXPECT_EQ(broken->attempts, 1);
}

}  // namespace
}  // namespace vandrel
