/*
 * Creates the persistent managers. Each is checked for separately, so a call adds just the one
 * that does not exist yet, and a repeated call adds nothing.
 */
#include "content/scenes/services.h"

#include "content/catalogues/missions.h"
#include "engine/audio/audio.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/ads/adapter_sdk.h"
#include "game/core/game_manager.h"

namespace vandrel {
namespace {

void AddGameManager() {
    Object::Create("Game Manager").AddWith<GameManager>([](GameManager& manager) {
        manager.levelList = manager.levelList1 = MissionCatalogue();
        manager.masterVolumeParameter = "MasterVolume";
        manager.sfxVolumeParameter = "SfxVolume";
        manager.musicVolumeParameter = "MusicVolume";
        // The mixer is made from the manager's own three parameter names, so these must be set
        // first; a name changed above then changes in both places.
        manager.gameMixer = std::make_shared<AudioMixer>(
            std::vector{manager.masterVolumeParameter, manager.sfxVolumeParameter, manager.musicVolumeParameter});
    });
}

void AddAdsManager() {
    Object& object = Object::Create("Ads Manager");
    // The adapter is configured before it is handed to the manager as its single entry.
    AdapterSdk& adapter = object.Add<AdapterSdk>();
    adapter.placements.rewarded = "vandrel_rewarded";
    object.Add<AdManager>().adapters = {adapter};
}

}  // namespace

void AddServices() {
    if (!GameManager::InstanceExists()) AddGameManager();
    if (!AdManager::InstanceExists()) AddAdsManager();
}

}  // namespace vandrel
