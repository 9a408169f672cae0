/*
 * Assembles the parts that flying scenes have in common and returns references to those a scene
 * may go on to use. The rig holds one inactive dragon per roster entry, and an ObjectEnabler over
 * them decides which is in play. Components on the rig itself serve whichever dragon that is. The
 * HUD has to exist before the pause screen, which wires itself to the HUD's pause button.
 */
#include "content/scenes/flying_kit/flying_kit.h"

#include "content/catalogues/dragon_roster.h"
#include "content/scenes/flying_kit/pause_screen.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/creatures.h"
#include "engine/audio/audio.h"
#include "game/core/control_options.h"
#include "game/core/object_enabler.h"
#include "game/dragon/dragon_combat.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/dragon/flight_tricks.h"
#include "game/dragon/game_feel.h"
#include "game/dragon/ice_breath.h"
#include "game/dragon/player_return.h"
#include "toolkit/camera/orbit_camera.h"
#include "toolkit/creature/creature_input.h"

namespace vandrel {
namespace {

/// She mends slowly once she has been left in peace.
constexpr float kHealthRegen = 2;
constexpr float kHealthRegenDelay = 10;

// All dragons carry the tag "Player" and stand at the same pose, so two active ones would overlap
// and make a search by tag ambiguous. That is why each starts inactive and the selector has
// disableOthers set.
Object& AddDragon(Object& rig, const RosterEntry& entry, const FlyingKitSettings& settings) {
    Object& root = rig.CreateChild(std::string(entry.name));
    root.SetActive(false);
    root.SetTag("Player");
    root.SetPose(settings.start, YawRotation(settings.startYaw));
    Creature& dragon = BuildPlayerDragon(root, entry.look);
    dragon.health.regenRate = kHealthRegen;
    dragon.health.regenDelay = kHealthRegenDelay;
    if (settings.startsInFlight) dragon.Fly();
    root.Add<CreatureInput>();
    return root;
}

Object& AddRig(const FlyingKitSettings& settings) {
    Object& rig = Object::Create("Player Rig");
    auto& selector = rig.Add<ObjectEnabler>();
    selector.PreferenceKeyOfTheObject = "Dragons";
    selector.disableOthers = true;
    auto& applier = rig.Add<DragonUpgradeApplier>();
    for (const RosterEntry& entry : Roster()) {
        // Both lists grow in the same pass, so the upgrades at index 2 belong to the dragon at
        // index 2. Filling one without the other would shift the pairs.
        selector.ObjectsToEnable.emplace_back(AddDragon(rig, entry, settings));
        applier.upgradesBySelection.push_back(entry.upgrades);
    }

    rig.Add<DragonFlightStamina>();
    rig.Add<DragonCombat>();
    rig.Add<FlightTricks>();
    rig.Add<GameFeel>();
    rig.Add<ControlOptions>();
    if (settings.returnsAfterDeath) {
        auto& playerReturn = rig.Add<PlayerReturn>();
        playerReturn.startPoint = settings.start;
        playerReturn.startYaw = settings.startYaw;
    }
    return rig;
}

Camera& AddCameras() {
    Object::Create("Orbit Camera").Add<OrbitCamera>();
    Object& object = Object::Create("Main Camera");
    object.SetTag(Camera::kMainTag);
    object.Add<CameraDriver>();
    object.Add<AudioListener>();
    return object.Add<Camera>();
}

}  // namespace

FlyingKit AddFlyingKit(const FlyingKitSettings& settings) {
    // A braced list is evaluated from left to right, so the rig exists before the cameras, and
    // both before the HUD.
    const FlyingKit kit{AddRig(settings), AddCameras(), AddHud()};
    // This works on a const kit because `attacks` is a reference, and const does not reach through
    // references.
    kit.hud.controls.attacks.limitByRarity = settings.limitAttacks;
    AddSoundCues(Object::Create("Sound Cues"));
    Object::Create("Slow Status").Add<IceBreath>();
    AddPauseScreen(kit.hud.pauseButton);
    return kit;
}

}  // namespace vandrel
