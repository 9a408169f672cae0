/*
 * Places one ability orb at each secret spot and turns the first touch of it into an unlocked
 * ability. Begin finds the spots, then compares saved flags and unlocked abilities to decide which
 * orbs are still worth building. A touch goes from the orb's pickup component to Collect, which
 * saves the find, removes the orb, marks the map and updates the HUD. One index selects the spot,
 * the reward, the orb and the saved flag.
 */
#include "game/world/explore/open_world_secrets.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/spawning.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/progress/dragon_abilities.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/pickup_parts.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/player_trigger.h"

namespace vandrel {
namespace {

struct Secret {
    DragonAbilities::Id reward;
    const char* hint;
};

/// In the order of SecretSpots.
constexpr std::array<Secret, OpenWorldSecrets::SecretsTotal()> kSecrets{{
    {DragonAbilities::Id::PlasmaBall, "on the highest peak"},
    {DragonAbilities::Id::BlueFlame, "on top of the tallest rock spire"},
    {DragonAbilities::Id::DragonHide, "at the bottom of the deepest canyon"},
    {DragonAbilities::Id::WindRider, "on a far mountain top"},
    {DragonAbilities::Id::GreenFlame, "high up in the clouds"},
}};

constexpr float kEffectScale = 4;
constexpr float kEffectSeconds = 3;
constexpr float kMessageSeconds = 7;
constexpr Vec2 kMessageOffset{75, -150};
constexpr Vec2 kCounterOffset{300, 0};

// The index is what gets saved, so reordering the secrets would tie old finds to other rewards.
std::string SecretKey(int index) { return WorldFlags::Numbered(WorldFlags::kSecret, index); }

}  // namespace

// The bounds are checked: an index outside the table throws.
const char* OpenWorldSecrets::SecretHint(int index) { return kSecrets.at(index).hint; }

Routine OpenWorldSecrets::Begin() {
    co_await NextFrame();
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty()) co_return;

    // Comes before the loop, because Mark and BuildOrb read the spots.
    spots = FindSecretSpots(terrains, search);
    Object& parent = Object::Create("Secrets (runtime)");
    for (int index = 0; index < SecretsTotal(); ++index) {
        const bool visited = Preferences::GetFlag(SecretKey(index));
        if (visited) Mark(index);
        // An ability already unlocked in another way counts as a found secret and gets no orb, but
        // its spot is not marked on the map, since nobody has been there.
        if (visited || DragonAbilities::IsUnlocked(kSecrets[index].reward)) {
            ++secretsFound;
        } else if (orbTemplate) {
            BuildOrb(index, parent);
        }
    }

    messageLine.Create("Secret UI", kMessageOffset);
    counterText = OpenWorldHud::CreateCounter("Secrets Counter UI", kCounterOffset);
    ShowCount();
}

void OpenWorldSecrets::BuildOrb(int index, Object& parent) {
    orbs[index] = SpawnCopy(orbTemplate, {.name = Format("Secret {0}", index),
                                          .position = spots[index],
                                          .parent = &parent,
                                          .scale = orbScale,
                                          .without = Without::Behaviour});
    AddPickupSphere(*orbs[index], pickupRadius);
    orbs[index]->Add<OpenWorldSecretPickup>(*this, index);
}

void OpenWorldSecrets::Collect(int index) {
    // Collect is public and may be called again for the same secret; the saved flag keeps it from
    // counting twice.
    if (Preferences::GetFlag(SecretKey(index))) return;
    const DragonAbilities::Info& ability = DragonAbilities::Get(kSecrets.at(index).reward);
    // The flag and the unlock both precede the save, so that a find is not stored without its
    // reward.
    Preferences::SetFlag(SecretKey(index), true);
    DragonAbilities::Unlock(ability.id);
    Preferences::Save();
    ++secretsFound;

    // There is no orb if the template was missing, and the find still counts.
    if (Object* orb = std::exchange(orbs[index], nullptr)) {
        PlayEffect(pickupEffectTemplate, orb->Position(), kEffectScale, kEffectSeconds);
        orb->Destroy();
    }
    Mark(index);
    // Comes after the unlock, so that the refresh can take in the new ability.
    if (DragonUpgradeApplier* applier = DragonUpgradeApplier::Current()) applier->RefreshAbilities();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    messageLine.Show(Format("SECRET FOUND! {0} unlocked: {1}", ability.name, ability.description), kMessageSeconds);
    ShowCount();
}

void OpenWorldSecrets::Mark(int index) const {
    if (OpenWorldMap* map = OpenWorldMap::Instance()) map->AddMarker(spots[index], map->secretIcon, map->secretColor);
}

void OpenWorldSecrets::ShowCount() const {
    OpenWorldHud::SetLine(counterText, Format("Secrets {0}/{1}", secretsFound, SecretsTotal()));
}

void OpenWorldSecretPickup::OnTriggerEnter(Collider& other) {
    if (taken || !owner || !PlayerBehind(other)) return;
    // Set before the call, so that a further entry by the player, for instance with another
    // collider, does nothing.
    taken = true;
    owner->Collect(index);
}

}  // namespace vandrel
