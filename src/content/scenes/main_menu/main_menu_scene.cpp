/*
 * Assembles the whole main menu and registers it as the scene "MainMenu". BuildMainMenu first
 * makes the services, then one canvas with its controller and launcher, and passes that MenuScene
 * to the functions that add the pages. The sound manager, app info, ad holder and notifications
 * are made only if no instance exists, so coming back to the menu does not double them. The order
 * of the pages matters, because several put an entry on the home page.
 */
#include "content/scenes/main_menu/main_menu_scene.h"

#include "content/art/ui/theme.h"
#include "content/scenes/main_menu/backdrop.h"
#include "content/scenes/main_menu/dragon_page.h"
#include "content/scenes/main_menu/front_pages.h"
#include "content/scenes/main_menu/gift_page.h"
#include "content/scenes/main_menu/home_page.h"
#include "content/scenes/main_menu/level_select_page.h"
#include "content/scenes/main_menu/panels.h"
#include "content/scenes/main_menu/shop_page.h"
#include "content/scenes/main_menu/spin_page.h"
#include "content/scenes/services.h"
#include "content/sounds/interface_sounds.h"
#include "engine/scene/assets.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/notification_script.h"
#include "game/core/reviews.h"
#include "game/menu/app_services.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/login_gifts.h"
#include "game/menu/menu_music.h"
#include "game/menu/sound_manager.h"

namespace vandrel {
namespace {

using Quillon::SoundManager;

constexpr Vec2 kMenuSize{1920, 1080};

// Pairs a sound's field in SoundManager with the name of its clip; AddSoundManager walks this
// list, so a sound not listed here gets no clip from it.
constexpr std::pair<Quillon::Sound SoundManager::*, const char*> kClips[]{
    {&SoundManager::button, "button"},
    {&SoundManager::lockedButtonSound, "locked"},
    {&SoundManager::backButtonSound, "back"},
    {&SoundManager::rewardSound, "reward"},
    {&SoundManager::CheckPointSound, "checkpoint"},
    {&SoundManager::coin, "coin"},
    {&SoundManager::gameOver, "defeat"},
    {&SoundManager::tick, "tick"},
    {&SoundManager::rewarded, "victory"},
    {&SoundManager::unlock, "unlock"},
};

void AddSoundManager() {
    // Dereferenced at once for the mixer and volume names, so AddServices must already have
    // provided a GameManager.
    const GameManager& game = *Find<GameManager>(Inactive::Include);
    Object& object = Object::Create("Sound Manager");
    const auto addSource = [&](const std::string& volumeParameter) -> AudioSource& {
        auto& source = object.Add<AudioSource>();
        // Both sources are under the master volume and a parameter of their own, so music and
        // effects can be set apart.
        source.route = {game.gameMixer, {game.masterVolumeParameter, volumeParameter}};
        return source;
    };
    auto& manager = object.Add<SoundManager>();
    manager.bgmSource = addSource(game.musicVolumeParameter);
    manager.sfxSource = addSource(game.sfxVolumeParameter);
    for (const auto& [sound, clip] : kClips) (manager.*sound).clip = Assets<AudioClip>::Find(clip);
}

MenuScene AddController() {
    Object& root = Canvas::Create("Main Menu", kMenuSize).Owner();
    // Braces evaluate from left to right, so the controller is on the root before the launcher.
    const MenuScene menu{root, root.Add<TowerDefenseMainMenu>(), root.Add<OpenWorldModeLauncher>()};
    menu.launcher.mainMenu.Wire(&menu.controller, &TowerDefenseMainMenu::LoadSceneWithLoadingScreen);
    return menu;
}

/// The first-time guide and the login gifts, which speak to the player on the home page.
void AddGreeters(const MenuScene& menu) {
    auto& guide = menu.root.Add<FirstTimeGuide>();
    guide.theme = StandardTheme();
    guide.mainMenu = menu.controller;
    guide.launcher = menu.launcher;
    auto& gifts = menu.root.Add<LoginGifts>();
    gifts.theme = StandardTheme();
    gifts.mainMenu = menu.controller;
}

void BuildMainMenu() {
    AddServices();
    AddAppServices();
    // Guarded, unlike the rating and music objects below, which are made at each build of the
    // scene.
    if (!NotificationScript::InstanceExists()) Object::Create("Notifications").Add<NotificationScript>();
    Object::Create("Rating").Add<RatingScript>();
    Object::Create("Music").Add<MenuMusic>();
    AddSoundCues(Object::Create("Sound Cues"));

    const MenuScene menu = AddController();
    AddLoadingPage(menu);
    AddStartPage(menu);
    // Comes before the pages that call AddHomeEntry, such as the level select, dragon and gift
    // pages; they look for their places on it.
    AddHomePage(menu);
    BuildMenuBackdrop(menu.controller);

    AddModePage(menu);
    AddLevelSelectPage(menu);
    AddDragonPage(menu);
    AddShopPages(menu);
    AddSpinPage(menu);
    AddGiftPage(menu);
    AddOptionsPage(menu);
    AddPanels(menu);
    AddMissionsPage(menu);
    AddGreeters(menu);
}

}  // namespace

void AddAppServices() {
    if (!SoundManager::InstanceExists()) AddSoundManager();
    // A published build fills in its links here, and each one's button then shows on the start page.
    if (!Quillon::AppInfo::InstanceExists()) Object::Create("App Info").Add<Quillon::AppInfo>().APP_NAME = "Vandrel";
    if (!AdHolder::InstanceExists())
        Object::Create("Ad Displayer").Add<Quillon::AdDisplayer>().adManager = Find<AdManager>(Inactive::Include);
}

// Hands over the builder without calling it; nothing of the menu is made at this point.
void RegisterMainMenuScene() { Scenes::Register("MainMenu", {.build = BuildMainMenu}); }

}  // namespace vandrel
