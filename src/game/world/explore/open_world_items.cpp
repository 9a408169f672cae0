/*
 * Scatters power-up orbs over the world, applies what they give and brings them back after a
 * while. Begin picks the spots and builds the orbs; touching one reaches Collect through
 * OpenWorldItemPickup, and Collect calls Apply and sets the time of return. OnUpdate rebuilds orbs
 * that are due, runs the timers down and writes the status line. Pickups know their orb by its
 * index in items, so entries must keep their places.
 */
#include "game/world/explore/open_world_items.h"

#include "engine/device/clock.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/countdown.h"
#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/core/spawning.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/pickup_parts.h"
#include "toolkit/creature/player_trigger.h"

namespace vandrel {
namespace {

constexpr std::string_view kShieldHold = "Shield";
constexpr float kMessageSeconds = 2.5f;
/// Metres from her body's centre at which a pulled coin is hers.
constexpr float kMagnetCatch = 3;
constexpr Vec2 kStatusOffset{75, -190};

const OpenWorldItems::KindInfo& InfoOf(OpenWorldItems::Kind kind) {
    return OpenWorldItems::kKinds[static_cast<int>(kind)];
}

/// Metres between an orb and the top of the scenery that it would otherwise hang in.
constexpr float kClearance = 3;

}  // namespace

Routine OpenWorldItems::Begin() {
    co_await NextFrame();
    const TerrainList terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty() || !orbTemplate) co_return;

    parent = Object::Create("Items (runtime)");
    const std::vector<Bounds> scenery = OpenWorldPlacement::SceneryWithoutColliders();
    // Seeded from the clock, so the spots differ between visits.
    SeededRandom random(Clock::TickCount());
    for (int i = 0; i < itemCount; ++i) {
        const std::optional<Vec3> ground = OpenWorldPlacement::RandomGroundPoint(terrains, random, edgeMargin);
        // A failed search leaves the item out, so there may be fewer than itemCount, and the orb's
        // index comes from the list rather than from i.
        if (!ground) continue;
        const Vec3 spot =
            OpenWorldPlacement::ClearOf(scenery, *ground + kUp * random.In(heightAboveGround), kClearance);
        // The kinds take turns: 40 items over 5 kinds make 8 of each if every search finds ground.
        items.push_back({static_cast<Kind>(i % kKinds.size()), spot});
        BuildOrb(ItemCount() - 1);
    }
    statusText = OpenWorldHud::CreateLine("Item UI", kStatusOffset);
}

void OpenWorldItems::BuildOrb(int index) {
    Item& item = items[index];
    const KindInfo& kind = InfoOf(item.kind);
    item.orb = SpawnCopy(orbTemplate, {.name = Format("Item {0} {1}", index, kind.id),
                                       .position = item.pos,
                                       .parent = parent,
                                       .scale = orbScale,
                                       .without = Without::Behaviour});
    // An infinite time is never reached, so OnUpdate leaves the item alone while its orb is there.
    item.respawnAt = kInfinity;
    ShowForm(*item.orb, kind.id);
    ColorProp(*item.orb, kind.color);
    AddPickupSphere(*item.orb, pickupRadius);
    item.orb->Add<OpenWorldItemPickup>(*this, index);
}

void OpenWorldItems::Collect(int index, Creature& collector) {
    Item& item = items.at(index);
    // An orb already taken is ignored, so a second collider of the same body can't collect it
    // twice.
    if (!item.orb) return;
    item.orb->Destroy();
    item.orb = nullptr;
    item.respawnAt = Time::Now() + respawnSeconds;
    // Must be set before Apply, which heals and shields through this reference.
    player = collector;
    ++itemsCollected;

    Apply(item.kind);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Item);
    message = "+ " + Loc::T(InfoOf(item.kind).name);
    messageTimer = kMessageSeconds;
}

// Timers are set, not added to: a second shield taken with 4 seconds left gives 10 again, not 14.
// Without a stamina component the flight effects are passed over.
void OpenWorldItems::Apply(Kind kind) {
    auto* flight = Find<DragonFlightStamina>();
    switch (kind) {
        case Kind::Health:
            // A body that falls through an orb stays dead, and so must its health bar.
            if (!player->IsDead()) player->health.Add(player->health.max * healFraction);
            break;
        case Kind::Stamina:
            if (flight) flight->RefillStamina();
            break;
        case Kind::Speed:
            if (flight) flight->GiveBoost(speedBonus, speedSeconds);
            speedLeft = speedSeconds;
            break;
        case Kind::Shield:
            player->health.HoldImmunity(kShieldHold);
            shieldLeft = shieldSeconds;
            break;
        case Kind::Magnet: magnetLeft = magnetSeconds; break;
    }
}

void OpenWorldItems::OnUpdate() {
    for (int index = 0; index < ItemCount(); ++index) {
        // The orb returns at its old spot with its old kind, since only the orb was destroyed and
        // the item stayed in the list.
        if (Time::Now() >= items[index].respawnAt) BuildOrb(index);
    }

    const float seconds = Time::Delta();
    // The shield is kept out of the loop below because its end has to release the immunity, while
    // the other timers need only reach 0.
    if (RunsOut(shieldLeft, seconds)) EndShield();
    if (magnetLeft > 0 && player) PullCoins(seconds);
    for (float* timer : {&speedLeft, &magnetLeft, &messageTimer}) RunsOut(*timer, seconds);
    OpenWorldHud::SetLine(statusText, Status());
}

// Also runs when the component is disabled, possibly before anyone has taken an orb, hence the
// test for a player.
void OpenWorldItems::EndShield() {
    shieldLeft = 0;
    if (player) player->health.ReleaseImmunity(kShieldHold);
}

// Needs a player, which OnUpdate checks before calling.
void OpenWorldItems::PullCoins(float seconds) const {
    const Vec3 center = player->Center();
    for (Coin* coin : FindAll<Coin>()) {
        const float distance = Distance(coin->Position(), center);
        if (distance > magnetRadius) continue;
        const auto* collider = coin->Owner().Get<Collider>();
        // Coins whose collider is missing or switched off are left where they are.
        if (!collider || !collider->IsEnabled()) continue;
        if (distance < kMagnetCatch) {
            coin->Collect();
        } else {
            // At 60 metres per second and 60 frames a second, a coin moves 1 metre a frame, so one
            // at the edge of the 45 metre radius reaches a player who stays put in about 0.7
            // seconds.
            coin->Owner().SetPosition(MoveTowards(coin->Position(), center, magnetPullSpeed * seconds));
        }
    }
}

std::string OpenWorldItems::Status() const {
    std::vector<std::string> entries;
    if (messageTimer > 0) entries.push_back(message);
    for (const auto& [pattern, left] : {std::pair("SPEED {0}s", speedLeft), std::pair("SHIELD {0}s", shieldLeft),
                                        std::pair("MAGNET {0}s", magnetLeft)}) {
        // Rounded up, so 0.2 seconds left still reads 1 and an entry never shows 0.
        if (left > 0) entries.push_back(Loc::T(Format(pattern, CeilToInt(left))));
    }
    // Each entry is translated on its own, since the line that joins them is no text of its own.
    return Join(entries, "   ");
}

void OpenWorldItemPickup::OnTriggerEnter(Collider& other) {
    if (Creature* player = PlayerBehind(other); player && owner) owner->Collect(index, *player);
}

}  // namespace vandrel
