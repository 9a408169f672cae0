/*
 * Drives a simulated app through suspend, resume, quit and start-up, and checks which component
 * hooks run, in what order, and what reaches the saved preferences. Witness writes its hooks into
 * the shared list heard, which nothing here clears, so both tests count on finding it empty.
 */
#include "support/fixtures.h"

namespace vandrel {
namespace {

using testing::ElementsAre;
using RuntimeTest = EngineTest;

std::vector<std::string> heard;

class Witness : public Component {
public:
    int updates = 0;

    void OnStart() override { heard.push_back("start"); }
    void OnUpdate() override { ++updates; }
    void OnFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnSuspend(bool suspended) override {
        heard.push_back(suspended ? "suspend" : "resume");
        Preferences::SetInt("Last", 1);
    }
    void OnQuit() override { heard.push_back("quit"); }
    void OnDestroy() override { Preferences::SetInt("Last", 2); }
};

// Reloading first makes this read what was saved, not what is merely held in memory.
int SavedValue() {
    Preferences::Reload();
    return Preferences::GetInt("Last");
}

TEST_F(RuntimeTest, SuspendingStopsTheGameButNotTheClockAndSavesWhatTheGameWrote) {
    const Witness& witness = Object::Create("Witness").Add<Witness>();
    Frames(3);
    const DateTime before = Clock::Now();

    Suspend();
    // The second call has to change nothing: heard holds one "blur" and one "suspend".
    Suspend();
    Seconds(10);
    EXPECT_EQ(witness.updates, 3);
    EXPECT_NEAR(Clock::Now().SecondsSince(before), 10, 0.001);
    EXPECT_FALSE(App::HasFocus());
    EXPECT_EQ(SavedValue(), 1);

    Resume();
    // Resuming runs one frame by itself, so the count goes from 3 to 4.
    EXPECT_EQ(witness.updates, 4);
    Quit();
    EXPECT_THAT(heard, ElementsAre("start", "blur", "suspend", "resume", "focus", "quit"));
    EXPECT_EQ(SavedValue(), 2);
}

TEST(Runtime, TheStartUpHooksRunOnceAroundTheFirstScene) {
    const auto registerScenes = [] {
        heard.push_back("before");
        Scenes::Register("First", {.build = [] { Object::Create("Witness").Add<Witness>(); }});
    };
    Playtest game({.firstScene = "First", .beforeFirstScene = registerScenes, .afterFirstScene = [] {
                       heard.push_back("after " + Scenes::Current());
                   }});
    game.Start("First");
    // The second "start" comes from loading the scene again, which repeats neither hook.
    EXPECT_THAT(heard, ElementsAre("before", "after First", "start", "start"));
}

}  // namespace
}  // namespace vandrel
