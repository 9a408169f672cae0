/*
 * Gathers what there is to do in the open world into lists of positions with a done mark, so that
 * callers can count or seek errands without knowing the activities. Running searches the scene
 * afresh and keeps a reference to each enabled activity; the list methods then ask those
 * activities, the saved flags or the journal. Every list is built by List, which drops entries
 * that have no place. Once Boot has connected it, CountParts repeats the whole search each time
 * the atlas asks.
 */
#include "game/world/explore/activities.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/physics/collider.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/journal_data.h"
#include "game/progress/world_flags.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_hatchery.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_treasure.h"
#include "game/world/open_world_atlas.h"

namespace vandrel {
namespace {

template <class T>
T* FindRunning() {
    T* activity = Find<T>();
    return activity && activity->IsEnabled() ? activity : nullptr;
}

// Calls errandAt with 0 to count - 1, so a count of 0 never calls it. The methods below rely on
// that when their activity is null, since their callbacks dereference it unchecked. An entry that
// is nowhere is left out, which shifts those after it: with item 1 of 3 dropped, item 2 ends up at
// index 1.
template <class ErrandAt>
Errands List(std::size_t count, ErrandAt errandAt) {
    Errands errands;
    errands.reserve(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        if (const Errand errand = errandAt(i); !IsNowhere(errand.position)) errands.push_back(errand);
    }
    return errands;
}

bool Flagged(std::string_view prefix, int index) { return Preferences::GetFlag(WorldFlags::Numbered(prefix, index)); }

// Coins, orbs, keys and burnables are not reported, and neither is the week's course, which
// Courses takes out.
void CountParts(const PartCounter& count) {
    const auto countAll = [&](std::string_view partName, const Errands& errands) {
        for (const Errand& errand : errands) count(partName, errand.position, errand.done);
    };
    const Activities activities = Activities::Running();
    countAll("Eggs", activities.Eggs());
    countAll("Camps", activities.Camps());
    countAll("Chests", activities.Chests());
    countAll("Ring races", activities.Courses());
    countAll("Secrets", activities.Secrets());
    countAll("Lore stones", Activities::LoreStones());
    countAll("Boss", activities.Lairs());
}

}  // namespace

void Activities::Boot() { OpenWorldAtlas::PartsWanted().Connect(CountParts); }

Activities Activities::Running() {
    Activities found;
    found.flight = FindRunning<DragonFlightStamina>();
    found.collectibles = FindRunning<OpenWorldCollectibles>();
    found.items = FindRunning<OpenWorldItems>();
    found.races = FindRunning<OpenWorldRingRaces>();
    found.camps = FindRunning<OpenWorldEnemyCamps>();
    found.burnables = FindRunning<OpenWorldBurnables>();
    found.hatchery = FindRunning<OpenWorldHatchery>();
    found.treasure = FindRunning<OpenWorldTreasure>();
    found.secrets = FindRunning<OpenWorldSecrets>();
    for (OpenWorldBoss* boss : FindAll<OpenWorldBoss>()) {
        if (boss->IsEnabled()) found.bosses.emplace_back(boss);
    }
    return found;
}

Errands Activities::Coins() {
    const std::vector<Coin*> coins = FindAll<Coin>();
    return List(coins.size(), [&](int i) {
        // Done is read from the coin's trigger, not from a saved flag: a collider that is missing
        // or disabled means there is nothing left to collect.
        const auto* trigger = coins[i]->Owner().Get<Collider>();
        return Errand{coins[i]->Position(), !trigger || !trigger->IsEnabled()};
    });
}

Errands Activities::Eggs() const {
    return List(collectibles ? collectibles->EggSpots().size() : 0, [&](int i) {
        return Errand{collectibles->EggSpots()[i], OpenWorldCollectibles::EggTaken(i)};
    });
}

Errands Activities::Orbs() const {
    return List(items ? items->ItemCount() : 0, [&](int i) {
        return Errand{items->ItemPosition(i), !items->ItemAvailable(i)};
    });
}

Errands Activities::Camps() const {
    return List(camps ? camps->CampCount() : 0, [&](int i) {
        return Errand{camps->CampCenter(i), camps->CampEverCleared(i)};
    });
}

Errands Activities::Chests() const {
    return List(treasure ? treasure->ChestCount() : 0, [&](int i) {
        return Errand{treasure->ChestSpot(i), OpenWorldTreasure::ChestOpened(i)};
    });
}

Errands Activities::Keys() const {
    return List(treasure ? treasure->KeyCount() : 0, [&](int i) {
        return Errand{treasure->KeySpot(i), OpenWorldTreasure::KeyTaken(i)};
    });
}

// The spot comes from the activity and the done mark from a saved flag, so both must number the
// secrets alike.
Errands Activities::Secrets() const {
    return List(secrets ? OpenWorldSecrets::SecretsTotal() : 0, [&](int i) {
        return Errand{secrets->SecretSpot(i), Flagged(WorldFlags::kSecret, i)};
    });
}

Errands Activities::Burnables() const {
    return List(burnables ? burnables->BurnableCount() : 0, [&](int i) {
        return Errand{burnables->BurnablePosition(i), burnables->IsBurned(i)};
    });
}

Errands Activities::Lairs() const {
    return List(bosses.size(), [&](int i) { return Errand{bosses[i]->Lair(), bosses[i]->EverDefeated()}; });
}

Errands Activities::Courses() const {
    Errands errands = CoursesWithWeekly();
    // A negative WeeklyCourse means that there is none, and the list stays whole.
    if (races && races->WeeklyCourse() >= 0) errands.erase(errands.begin() + races->WeeklyCourse());
    return errands;
}

Errands Activities::CoursesWithWeekly() const {
    return List(races ? races->CourseCount() : 0, [&](int i) {
        return Errand{races->CourseStart(i), i != races->WeeklyCourse() && Flagged(WorldFlags::kRaceDone, i)};
    });
}

// Positions and found marks both come from the journal, so this needs no running activity.
Errands Activities::LoreStones() {
    return List(JournalData::kLoreStones.size(), [](int i) {
        return Errand{FromXZ(JournalData::kLoreStones[i]), JournalData::LoreFound(i)};
    });
}

int CountOpen(const Errands& errands) { return static_cast<int>(std::ranges::count(errands, false, &Errand::done)); }

// Squared lengths rank the errands as true distances would, without a root. The empty list is
// turned away first because std::ranges::min needs at least one element. Done errands take part
// too.
std::optional<Vec3> Nearest(const Errands& errands, Vec3 from) {
    if (errands.empty()) return std::nullopt;
    return std::ranges::min(errands, {}, [&](const Errand& errand) { return LengthSquared(errand.position - from); })
        .position;
}

// The list is taken by value, so erasing leaves the caller's own untouched. When everything is
// done, Nearest gets an empty list and returns nullopt.
std::optional<Vec3> NearestOpen(Errands errands, Vec3 from) {
    std::erase_if(errands, [](const Errand& errand) { return errand.done; });
    return Nearest(errands, from);
}

}  // namespace vandrel
