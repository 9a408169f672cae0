#pragma once

#include "game/menu/loading_menu.h"
#include "game/menu/options_menu.h"

namespace vandrel {

/// The controller of "MainMenu": it knows the pages, launches scenes through the loading page and owns the back key.
/// The public operations are for the scene's buttons. They click by themselves, and skip a page that is missing.
class TowerDefenseMainMenu : public MainMenu {
public:
    /// Sees the back key before a popup's own shortcut closes that popup.
    static constexpr int kOrder = -10;
    static constexpr std::string_view kMissionsPageName = "AchivemrntsPage";

    Ref<SimpleMainMenuPage> StartMenu, mainPage, ModeSelectMenu, levelSelectMenu, playerSelection, chestPage, spinPage;
    Ref<LoadingMenu> loadingMenu;
    Ref<OptionsMenu> optionsMenu;
    Ref<vandrel::ShowShopMenu> ShopSelectMenu;
    Ref<RewardUIWindow> rewardPage;

    void ShowStartMenuScreen() { Open(StartMenu, "start"); }
    void ShowMainMenuScreen() { Open(mainPage, "main"); }
    void ShowModeMenu() { Open(ModeSelectMenu, "mode_select"); }
    void ShowShopMenu() { Open(ShopSelectMenu, "shop"); }
    void ShowLevelSelectMenu() { Open(levelSelectMenu, "level_select"); }
    void ShowOptionsMenu() { Open(optionsMenu, "options"); }
    void ShowPlayerSelection() { Open(playerSelection, "player_select"); }
    void OpenChestPage() { Open(chestPage, "chest"); }
    void OpenRewardPage() { Open(rewardPage, "reward"); }
    void OpenSpinPage() { Open(spinPage, "spin"); }
    void ShowMissionsPage();
    void ShowLoadingMenu();

    /// After a finished story, this starts it over.
    void OpenStoryMode();
    void LoadSceneWithLoadingScreen(const std::string& sceneName);
    void QuitGame();

    void RateApp();
    void OpenTwitterPage();
    void OpenFacebookPage();
    void OpenYoutubePage();
    void OpenInstagramPage();
    void ShowOtherGames();

    // Analytics. Unlike GameEvents, these leave their ids as they are. No failure reaches the caller.
    static void TrackScreen(std::string_view screenId);
    static void TrackButton(std::string_view buttonId);
    static void LevelStarted(std::string_view worldId, int levelIndex);
    static void LevelCompleted(std::string_view worldId, int levelIndex, int score);
    static void LevelFailed(std::string_view worldId, int levelIndex, int score);
    static void TrackStoreOpened(std::string_view storeId);
    static void TrackCoinsEarned(int amount, std::string_view source);
    static void TrackCoinsSpent(int amount, std::string_view sink);
    static void TrackAdOffered(std::string_view placement);
    static void TrackAdCompleted(std::string_view placement);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void Open(IMainMenuPage* page, std::string_view screenId);
};

}  // namespace vandrel
