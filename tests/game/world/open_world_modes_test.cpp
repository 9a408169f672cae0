/*
 * Loads a small open world with one activity per mode and checks which of them start. The launcher
 * stores the chosen mode, the scene builds its activities, and OpenWorldModes switches them on or
 * off before they start. The list of started names belongs to the test, not the scene, so it adds
 * up over several loads.
 */
#include "game/progress/story_progress.h"
#include "game/world/open_world_mode_launcher.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using Mode = OpenWorldModes::Mode;
using testing::ElementsAre;

class OpenWorldModesTest : public EngineTest {
protected:
    struct Activity : Component {
        // Runs only for an enabled component, so the list shows what the mode let through.
        void OnStart() override { started->push_back(Name()); }
        std::vector<std::string>* started = nullptr;
    };

    OpenWorldModesTest() {
        Scenes::Register("OpenWorld", {.build = [this] {
                             // Camps starts out enabled and the others disabled, so both
                             // directions of switching are tested: a race has to stop Camps before
                             // its first start.
                             Activity& camps = AddActivity("Camps", true);
                             auto& modes = Object::Create("Modes").Add<OpenWorldModes>();
                             // The null entry checks that a missing component is skipped.
                             modes.freeRoamOnly = {nullptr, camps};
                             modes.modeComponents = {{Mode::Race, AddActivity("Race", false)},
                                                     {Mode::Story, AddActivity("Story", false)}};
                         }});
    }

    Activity& AddActivity(std::string name, bool enabled) {
        auto& activity = Object::Create(std::move(name)).Add<Activity>();
        activity.started = &started;
        activity.SetEnabled(enabled);
        return activity;
    }

    OpenWorldModeLauncher& launcher = Object::Create("Launcher").Add<OpenWorldModeLauncher>();
    std::vector<std::string> started;
};

TEST_F(OpenWorldModesTest, AChoiceLastsForOneLoad) {
    launcher.PlayRace();
    Frames(2);
    EXPECT_THAT(started, ElementsAre("Race"));
    // The choice was used up by the first load, so a plain load falls back to free roam.
    Start("OpenWorld");
    EXPECT_THAT(started, ElementsAre("Race", "Camps"));
    Preferences::SetInt("OW_Mode", 9);
    Start("OpenWorld");
    // An unknown mode starts nothing new, neither Camps nor a mode's own activity, yet it is still
    // reported as an event.
    EXPECT_THAT(started, ElementsAre("Race", "Camps"));
    EXPECT_THAT(TakeEventIds(), testing::IsSupersetOf({"mode:start:race", "mode:start:freeroam", "mode:start:9"}));
}

TEST_F(OpenWorldModesTest, AFinishedStoryStartsOverThroughTheMenu) {
    StoryProgress::RecordChaptersDone(7);
    StoryProgress::RecordStoryDone();
    std::string asked;
    launcher.mainMenu.Connect([&](const std::string& scene) { asked = scene; });
    launcher.PlayStory();
    // A finished story does not load by itself: the progress is cleared and the scene's name is
    // handed to the menu, which does the loading.
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(StoryProgress::ChaptersDone(), 0);
    Start(asked);
    // The story choice has to survive until the menu's load, or free roam would start.
    EXPECT_THAT(started, ElementsAre("Story"));
}

}  // namespace
}  // namespace vandrel
