/*
 * Runs the main menu: it switches pages, starts scenes through the loading page and answers the
 * back key. Pages go through Open, which clicks, changes the page and reports the screen, while
 * links and scene launches report a button press first. The back key is offered to the loading
 * page, then to whatever covers the page, and only then goes back or quits.
 */
#include "game/menu/tower_defense_main_menu.h"

#include "engine/device/services.h"
#include "engine/input/input.h"
#include "game/core/game_events.h"
#include "game/core/open_world_modes.h"
#include "game/menu/app_services.h"
#include "game/menu/owed_prizes.h"
#include "game/progress/story_progress.h"
#include "game/ui/menu_panel_base.h"
#include "game/ui/model_window.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

namespace Utilities = Quillon::Utilities;

void Pressed(std::string_view buttonId) {
    Utilities::ButtonClickSound();
    TowerDefenseMainMenu::TrackButton(buttonId);
}

void FollowLink(std::string_view buttonId, void (*open)()) {
    Pressed(buttonId);
    open();
}

/// The back key belongs to whatever covers the page. False when nothing does.
bool DismissPopup() {
    if (ModelWindowAsset::IsOpen()) {
        ModelWindowAsset::CloseModelWindow();
        return true;
    }
    // Something that listens for Escape itself will handle this press, so it is only reported as
    // taken. Going on would let one press act twice.
    for (const KeyShortcut* shortcut : FindAll<KeyShortcut>()) {
        if (std::ranges::count(shortcut->keys, Key::Escape) > 0) return true;
    }
    // Inactive panels are searched as well, and IsOpen decides. One press closes one panel.
    for (MenuPanelBase* panel : FindAll<MenuPanelBase>(Inactive::Include)) {
        if (!panel->IsOpen()) continue;
        panel->Close();
        return true;
    }
    return false;
}

}  // namespace

void TowerDefenseMainMenu::OnWake() { GameEvents::InitializeAnalytics(); }

void TowerDefenseMainMenu::OnStart() {
    // A spin, chest or gift that the app did not live to finish is paid now.
    OwedPrizes::PayAll();
    ShowStartMenuScreen();
}

void TowerDefenseMainMenu::OnUpdate() {
    if (!Input::Of(Key::Escape).pressed) return;
    // While a scene loads the key does nothing, and popups are not even looked for.
    if ((loadingMenu && loadingMenu->IsLoading()) || DismissPopup()) return;
    if (CurrentPage() == StartMenu.Get()) {
        QuitGame();
    } else {
        Back();
    }
}

void TowerDefenseMainMenu::Open(IMainMenuPage* page, std::string_view screenId) {
    // A missing page makes no click and reports no screen.
    if (!page) return;
    Utilities::ButtonClickSound();
    ChangePage(*page);
    TrackScreen(screenId);
}

void TowerDefenseMainMenu::ShowMissionsPage() {
    if (const Object* page = Owner().FindChild(kMissionsPageName)) Open(page->Get<SimpleMainMenuPage>(), "missions");
}

void TowerDefenseMainMenu::ShowLoadingMenu() {
    ChangePage(*loadingMenu);
    TrackScreen("loading");
}

// The run is prepared and the mode selected before loading begins, so that both are settled when
// the scene starts. Index 0 is reported as "Level01".
void TowerDefenseMainMenu::OpenStoryMode() {
    Pressed("story_mode_open");
    LevelStarted("story", 0);
    StoryProgress::PrepareNewRun();
    OpenWorldModes::Select(OpenWorldModes::Mode::Story);
    loadingMenu->Load(std::string(OpenWorldModes::kSceneName));
}

void TowerDefenseMainMenu::LoadSceneWithLoadingScreen(const std::string& sceneName) {
    Pressed("load_scene:" + sceneName);
    LevelStarted(sceneName, 0);
    loadingMenu->Load(sceneName);
}

void TowerDefenseMainMenu::QuitGame() {
    TrackButton("quit");
    App::RequestQuit();
}

void TowerDefenseMainMenu::RateApp() { FollowLink("rate_app", Utilities::RateApp); }
void TowerDefenseMainMenu::OpenTwitterPage() { FollowLink("social_twitter", Utilities::OpenTwitterPage); }
void TowerDefenseMainMenu::OpenFacebookPage() { FollowLink("social_facebook", Utilities::OpenFacebookPage); }
void TowerDefenseMainMenu::OpenYoutubePage() { FollowLink("social_youtube", Utilities::OpenYouTubePage); }
void TowerDefenseMainMenu::OpenInstagramPage() { FollowLink("social_instagram", Utilities::OpenInstagramPage); }
void TowerDefenseMainMenu::ShowOtherGames() { FollowLink("other_games", Utilities::ShowMoreGames); }

}  // namespace vandrel
