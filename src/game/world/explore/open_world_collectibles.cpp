/*
 * Places eggs and coin trails on the terrain and pays for each egg that is picked up. Begin draws
 * the egg spots from a fixed seed and the trails from the clock, then creates the counter. A
 * pickup on each egg calls CollectEgg, which stores the egg's flag, pays, updates the counter and
 * signals. Those stored flags are the lasting record: PlaceEggs reads them on the next visit to
 * count the found eggs and leave them out.
 */
#include "game/world/explore/open_world_collectibles.h"

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "game/core/wallet.h"
#include "game/progress/world_flags.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/pickup_parts.h"
#include "toolkit/creature/player_trigger.h"

namespace vandrel {
namespace {

// Part of the saved layout, like the seed: a failed try uses up random numbers too, so another
// limit could move the eggs that follow.
constexpr int kEggTries = 20;
/// In the egg's own units.
constexpr Vec3 kEggMiddle{0, 0.5f, 0};
constexpr float kEffectHeight = 2;
constexpr float kEffectSeconds = 3;
/// Metres by which a trail bows up in its middle.
constexpr Range kTrailArch{-8, 14};
/// Metres between a trail and the top of a crown that it passes over.
constexpr float kTrailClearance = 2;
constexpr Vec2 kEggCounterOffset{150, 0};
constexpr Color kEggCounterTint{1, 0.85f, 0.6f};

std::string EggKey(int index) { return WorldFlags::Numbered(WorldFlags::kEgg, index); }

}  // namespace

bool OpenWorldCollectibles::EggTaken(int index) { return Preferences::GetFlag(EggKey(index)); }

Routine OpenWorldCollectibles::Begin() {
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    // Without terrain nothing is placed, and no counter appears.
    if (terrains.empty()) co_return;

    Object& parent = Object::Create("Collectibles (runtime)");
    if (eggTemplate) PlaceEggs(parent);
    // A generator of its own, so the number of trails has no influence on the egg spots.
    SeededRandom random(Clock::TickCount());
    const std::vector<Bounds> scenery = OpenWorldPlacement::SceneryWithoutColliders();
    for (int trail = 0; coinTemplate && trail < coinTrails; ++trail) PlaceTrail(random, scenery, parent);

    eggText = OpenWorldHud::CreateCounter("Eggs UI", kEggCounterOffset, kEggCounterTint);
    ShowEggCount();
}

void OpenWorldCollectibles::PlaceEggs(Object& parent) {
    // A found egg makes its draws too, so that the others keep their spots.
    SeededRandom random(seed);
    for (int index = 0; index < eggCount; ++index) {
        std::optional<Vec3> spot;
        for (int attempt = 0; !spot && attempt < kEggTries; ++attempt) {
            spot = OpenWorldPlacement::RandomGroundPoint(terrains, random, edgeMargin);
        }
        // Drawn even when no ground was found or the egg is taken. Moving it into the branch below
        // would shift later eggs.
        const float yaw = random.Between(0, 360);
        // One entry for every egg, with or without ground, keeps the list in step with the egg
        // indices.
        eggSpots.push_back(spot.value_or(kNowhere));
        if (EggTaken(index)) {
            ++eggsFound;
        } else if (spot) {
            BuildEgg(index, yaw, parent);
        }
    }
}

void OpenWorldCollectibles::BuildEgg(int index, float yaw, Object& parent) {
    Object& egg = eggTemplate->Clone(eggSpots[index], YawRotation(yaw), &parent);
    egg.SetName(Format("OW Egg {0}", index));
    egg.SetLocalScale(eggScale);
    egg.Add<OpenWorldEggPickup>(*this, index);
    AddPickupSphere(egg, eggPickupRadius, kEggMiddle);
}

// Works in two passes: the first finds the points and the lift they need, the second places the
// coins. A start without ground gives no trail.
void OpenWorldCollectibles::PlaceTrail(SeededRandom& random, std::span<const Bounds> scenery, Object& parent) const {
    const std::optional<Vec3> start = OpenWorldPlacement::RandomGroundPoint(terrains, random, edgeMargin);
    if (!start) return;
    const Vec3 direction = OnCircle(random.Between(0, 360), 1);
    const float height = random.In(coinHeightAboveGround);
    const float arch = random.In(kTrailArch);

    // The trail ends where the world does. Where it would pass through a crown, all of it rises over the tree.
    std::vector<Vec3> points;
    float lift = 0;
    for (int i = 0; i < coinsPerTrail; ++i) {
        // With the defaults, the eighth coin lies 7 * 14 = 98 metres from the first.
        const Vec3 point = *start + direction * (coinSpacing * i);
        const std::optional<float> ground = OpenWorldPlacement::GroundHeight(terrains, point, edgeMargin);
        if (!ground) break;
        // Zero at both ends of a full trail. With an arch of 10, the fourth of eight coins rises
        // by about 9.7 metres. A negative arch sags, but at the default heights it still leaves at
        // least 4 metres above the ground.
        const float bow = arch * std::sin(kPi * InverseLerp(0, coinsPerTrail - 1, i));
        points.push_back(WithY(point, *ground + height + bow));
        // Keeps the largest rise that any point needs. Raising each coin by its own amount would
        // break the curve.
        lift = std::max(lift, OpenWorldPlacement::ClearOf(scenery, points.back(), kTrailClearance).y - points.back().y);
    }
    for (const Vec3& point : points) {
        Object& copy = coinTemplate->Clone(point + kUp * lift, LookRotation(direction), &parent);
        copy.SetName("Trail Coin");
        copy.SetLocalScale(coinScale);
        if (auto* coin = copy.Get<Coin>()) coin->value = coinValue;
    }
}

void OpenWorldCollectibles::CollectEgg(OpenWorldEggPickup& egg) {
    const Wallet::Transaction together;
    // The stored flag, set before the payment, makes sure that an egg pays once.
    if (EggTaken(egg.index)) return;
    Preferences::SetFlag(EggKey(egg.index), true);
    ++eggsFound;
    Wallet::Pay(0, gemsPerEgg);
    // The bonus has its own flag. With the defaults, the thirtieth egg brings 5 + 50 gems and 1000
    // coins.
    if (eggsFound >= eggCount && !Preferences::GetFlag(BonusKey)) {
        Preferences::SetFlag(BonusKey, true);
        Wallet::Pay(allEggsBonusCoins, allEggsBonusGems);
    }
    Preferences::Save();

    // Eggs have no effect of their own and borrow the coin's; without a coin template they vanish
    // without one.
    if (const Coin* coin = coinTemplate ? coinTemplate->Get<Coin>() : nullptr) {
        PlayEffect(coin->effectTemplate, egg.Position() + kUp * kEffectHeight, coinScale, kEffectSeconds);
    }
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Egg);
    egg.Owner().Destroy();
    ShowEggCount();
    EggCollected.Emit(eggsFound, eggCount);
}

void OpenWorldCollectibles::ShowEggCount() const {
    OpenWorldHud::SetLine(eggText, Format("Eggs {0}/{1}", eggsFound, eggCount));
}

void OpenWorldEggPickup::OnTriggerEnter(Collider& other) {
    // The player may enter with more than one collider, and the flag lets only the first through.
    if (taken || !owner || !PlayerBehind(other)) return;
    taken = true;
    owner->CollectEgg(*this);
}

}  // namespace vandrel
