/*
 * Watches the home page every frame and opens the popup of the stored step once the page has shown
 * uncovered for long enough. The popup's buttons move the step on, and the step lives in
 * preferences, so the sequence carries on after a scene change or a restart. Close clears the
 * popup and sets the timer far back, which keeps the next offer from following at once.
 */
#include "game/menu/first_time_guide.h"

#include "engine/device/preferences.h"
#include "engine/gui/canvas.h"
#include "engine/scene/scene.h"
#include "game/menu/home_popup.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/story_progress.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_mode_launcher.h"

namespace vandrel {
namespace {

// Seconds. From here the delay would take close to three hours, so in practice the next offer
// waits until the home page has been covered or left, which sets the timer to 0.
constexpr float kAnswered = -9999;

}  // namespace

int FirstTimeGuide::Step() { return Preferences::GetInt(kStepKey); }

void FirstTimeGuide::SetStep(int step) { Preferences::StoreInt(kStepKey, step); }

void FirstTimeGuide::OnStart() {
    const bool playedBefore =
        Preferences::Has("LevelNumber") || StoryProgress::ChaptersDone() > 0 || OpenWorldProgress::Regions() > 0;
    // Somebody with progress but no stored step is no new player and gets none of the offers. A
    // step already under way is left alone.
    if (Step() == 0 && playedBefore) SetStep(kDone);
}

bool FirstTimeGuide::OtherPopupOpen() const {
    for (const Canvas* canvas : FindAll<Canvas>()) {
        const Object& root = canvas->Owner();
        if (root.Parent() || &root == &mainMenu->Owner() || !root.IsActiveInTree()) continue;
        for (const Object* child : root.Children()) {
            if (child->IsActiveInTree() && child->Name().find("Popup") != std::string::npos) return true;
        }
    }
    return false;
}

void FirstTimeGuide::OnUpdate() {
    if (popup || Step() >= kDone || !mainMenu) return;
    if (!HomePageShows(*mainMenu) || OtherPopupOpen()) {
        // The delay counts unbroken time: a page covered after 1.0 s has to show for the full 1.2
        // s again.
        homeTime = 0;
        return;
    }
    homeTime += Time::RealDelta();
    if (homeTime >= kDelaySeconds) ShowStep(Step());
}

void FirstTimeGuide::ShowStep(int step) {
    const Ref<FirstTimeGuide> self(this);
    switch (step) {
        case 0:
            return Show(
                "Welcome, dragon rider!", "Learn to fly, fight and breathe fire in a short tutorial first.",
                "Start tutorial",
                [self] {
                    // The step is saved before the scene loads, and even if the guide is gone by
                    // then, so an accepted offer does not come back.
                    SetStep(1);
                    if (self && self->mainMenu) self->mainMenu->LoadSceneWithLoadingScreen(self->tutorialScene);
                },
                "Skip", [] { SetStep(1); });
        // Skipping the tutorial leads here as well. "Later" on this offer goes straight to kDone,
        // so the open world is then not offered by the guide.
        case 1:
            return Show(
                "Ashka's story", "A mother dragon comes home to an empty nest. Begin her story: chapter 1.",
                "Play chapter 1",
                [self] {
                    SetStep(2);
                    if (self && self->launcher) self->launcher->PlayStory();
                },
                "Later", [] { SetStep(kDone); });
        default:
            // Step 2 waits for a finished chapter. The timer stays past the delay meanwhile, so
            // this is asked again on each frame that the page shows.
            if (StoryProgress::ChaptersDone() <= 0) return;
            return Show(
                "The open world is yours", "Four regions to explore, eggs to find, races, camps, bosses and secrets.",
                "Explore",
                [self] {
                    SetStep(kDone);
                    if (self && self->launcher) self->launcher->PlayFreeRoam();
                },
                "Later", [] { SetStep(kDone); });
    }
}

void FirstTimeGuide::Show(const std::string& title, const std::string& body, const std::string& yes, Action onYes,
                          const std::string& no, Action onNo) {
    const Action close = [self = Ref(this)] {
        if (self) self->Close();
    };
    // The last flag gives the back key to the gray button, so going back counts as declining and
    // moves the step on too.
    popup = ShowHomePopup(*mainMenu, theme, "First Time Guide", {1000, 560}, title, body, 160,
                          {{yes, UiKit::Style::Green, {340, 104}, {190, 95}, std::move(onYes)},
                           {no, UiKit::Style::Gray, {260, 104}, {-200, 95}, std::move(onNo), true}},
                          close);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
}

void FirstTimeGuide::Close() {
    if (popup) popup->Destroy();
    popup = nullptr;
    homeTime = kAnswered;
}

}  // namespace vandrel
