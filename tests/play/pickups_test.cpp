/*
 * Collects what lies about the open world and checks what each thing pays, unlocks and remembers.
 * Visit and VisitQuietly start a session, Touch brings the dragon to a spot and Take fetches an
 * orb of a given kind. Results are read as differences in the wallet, as texts and as stored
 * flags, and a second visit shows what was kept. Flags name places by index, so the first test
 * pins the positions. The last test has the pilot fly to every egg, key, chest and secret.
 */
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/scene/assets.h"
#include "game/core/enemies.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/events_calendar.h"
#include "game/progress/treasure_keys.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_treasure.h"
#include "game/world/open_world_map.h"
#include "support/pickups_play.h"

namespace vandrel {
namespace {

using Kind = OpenWorldItems::Kind;

using PickupsLong = PickupsPlay;

TEST_F(PickupsPlay, ThePlacesAreFrozenWhateverWasFound) {
    // Pairs of x and z: first the 30 eggs, then 6 chests, 6 keys and 5 secrets. The index in a
    // saved flag is the position in its group, so a reordering breaks saves just as a move does.
    const std::string frozen =
        "360 648, 299 1196, 190 429, 240 110, 749 781, 470 904, 944 549, 507 223, 482 299, 154 1533, "
        "140 648, 123 1319, 563 709, 777 1493, 745 724, 624 151, 1061 56, 591 1160, 129 956, 716 1139, "
        "224 1329, 878 1422, 704 1405, 121 633, 1196 162, 786 205, 525 372, 245 1096, 434 1095, 537 197, "
        "chests 287 407, 118 1412, 909 1376, 1154 103, 851 786, 291 1092, "
        "keys 222 1500, 650 1202, 1063 62, 563 795, 218 1075, 669 1478, "
        "secrets 260 1240, 800 1140, 440 200, 1140 240, 1150 150, ";
    // Counts the objects that stand in the world, as opposed to the places, which stay listed
    // after a find.
    const auto counts = [&] {
        return std::array{ObjectsNamed("OW Egg ").size(), ObjectsNamed("Chest ").size(), ObjectsNamed("Key ").size(),
                          FindAll<OpenWorldSecretPickup>().size()};
    };
    Visit();
    EXPECT_EQ(Places(), frozen);
    EXPECT_THAT(counts(), testing::ElementsAre(30, 6, 6, 5));

    for (const char* flag : {"OW_Egg_0", "OW_Egg_5", "OW_Chest_0", "OW_KeyTaken_1", "OW_Secret_0"}) {
        Preferences::SetFlag(flag, true);
    }
    // A secret also counts as found when its ability is already unlocked. With the flag of secret
    // 0 that makes two, so 3 of 5 remain.
    DragonAbilities::Unlock(DragonAbilities::Id::WindRider);
    Visit();
    // Skipping what was found must not shift the places of the rest.
    EXPECT_EQ(Places(), frozen);
    EXPECT_THAT(counts(), testing::ElementsAre(28, 5, 5, 3));
    EXPECT_TRUE(Shows("Eggs 2/30"));
    EXPECT_TRUE(Shows("Secrets 2/5"));
}

TEST_F(PickupsPlay, TheLastEggPaysTheBonusOnceEver) {
    // Marks eggs 2 to 29 as found, which leaves 0 and 1 to collect.
    for (int egg = 2; egg < 30; ++egg) Preferences::SetFlag(WorldFlags::Numbered(WorldFlags::kEgg, egg), true);
    VisitQuietly();
    const auto payFor = [&](int egg) {
        const Int2 before{Wallet::Coins(), Wallet::Gems()};
        Touch(Eggs().EggSpots()[egg]);
        return std::pair(Wallet::Coins() - before.x, Wallet::Gems() - before.y);
    };
    EXPECT_EQ(payFor(0), std::pair(0, 5));
    // The last egg pays its usual 5 gems and a bonus of 1000 coins and 50 gems.
    EXPECT_EQ(payFor(1), std::pair(1000, 55));
    EXPECT_TRUE(Shows("Eggs 30/30"));

    // With its flag gone, egg 1 can be collected again and completes the set a second time, yet
    // only the ordinary 5 gems are due.
    Preferences::Remove("OW_Egg_1");
    VisitQuietly();
    EXPECT_EQ(payFor(1), std::pair(0, 5));
}

TEST_F(PickupsPlay, CoinsPayAsSheFliesThroughThemAndDoubleOnTheirWeekend) {
    Visit();
    const std::vector<Coin*> coins = FindAll<Coin>();
    ASSERT_GT(coins.size(), 180u);
    const Ref<Coin> first = coins[0];
    const Vec3 place = first->Position();
    // Starts 25 above the coin, so that it is picked up in flight and not by the teleport.
    Touch(place + kUp * 25.0f);
    pilot.FlyTo(place, 20, 4);
    Frames(2);
    EXPECT_FALSE(first->Owner().IsActive());

    while (EventsCalendar::CoinMultiplier() == 1) Clock::Advance(24 * 3600);
    // By now the clock has moved on, a day at a time, to a date on which the calendar multiplies
    // coins.
    const int before = Wallet::Coins();
    first->AddCoins();
    // A coin that was picked up is inactive and pays nothing, even when asked directly.
    EXPECT_EQ(Wallet::Coins(), before);
    first->Owner().SetActive(true);
    first->AddCoins();
    EXPECT_EQ(Wallet::Coins(), before + 50);
}

TEST_F(PickupsPlay, OrbsHealRefillAndBoostAndComeBack) {
    Visit();
    Items().respawnSeconds = 5;
    Creature& dragon = Pilot::Dragon();
    // From a fifth of full health the orb lifts her to 0.7, so it restores half of the maximum.
    dragon.health.SetValue(0.2f * dragon.health.max);
    const int slot = Take(Kind::Health);
    EXPECT_NEAR(dragon.health.Fraction(), 0.7f, 0.02f);
    EXPECT_EQ(Line("Item UI"), "+ Health");

    dragon.stamina.SetValue(1);
    Take(Kind::Stamina);
    EXPECT_GT(dragon.stamina.Fraction(), 0.95f);

    Take(Kind::Speed);
    EXPECT_TRUE(Find<DragonFlightStamina>()->IsBoosting());
    EXPECT_EQ(Line("Item UI"), "+ Speed boost   SPEED 8s");
    EXPECT_EQ(Items().ItemsCollected(), 3);
    // These four seconds and the two later takes together must stay under the five set above; the
    // next second completes them.
    Seconds(4);
    EXPECT_FALSE(Items().ItemAvailable(slot));
    Seconds(1);
    EXPECT_TRUE(Items().ItemAvailable(slot));
}

TEST_F(PickupsPlay, NoOrbOrTrailCoinHangsInsideATreesCrown) {
    Visit();
    std::vector<Bounds> crowns;
    for (const char* tree : {"Pine", "Snowy Pine", "Oak", "Birch", "Blossom Tree", "Palm"}) {
        for (const Object* object : ObjectsNamed(tree)) crowns.push_back(object->Get<MeshRenderer>()->WorldBounds());
    }
    // Had the trees been renamed, the list would be empty and the test would pass without checking
    // anything. The count of spots below guards the same way.
    ASSERT_GT(crowns.size(), 500u);
    std::vector<Vec3> spots;
    for (int slot = 0; slot < Items().ItemCount(); ++slot) spots.push_back(Items().ItemPosition(slot));
    for (const Object* coin : ObjectsNamed("Trail Coin")) spots.push_back(coin->Position());
    ASSERT_GT(spots.size(), 200u);
    for (const Vec3& spot : spots) {
        // The box around the whole tree is tested, which is stricter than its visible shape.
        EXPECT_TRUE(std::ranges::none_of(crowns, [&](const Bounds& crown) { return crown.Contains(spot); }))
            << spot.x << " " << spot.z;
    }
}

TEST_F(PickupsPlay, TheShieldRestartsAndHoldsAnImmunityOfItsOwn) {
    Visit();
    Stat& health = Pilot::Dragon().health;
    Take(Kind::Shield);
    Seconds(9);
    Take(Kind::Shield);
    // 18.5 seconds after the first shield but 9.5 after the second: still immune, so the second
    // take restarted the time.
    Seconds(9.5);
    EXPECT_TRUE(health.IsImmune());

    health.HoldImmunity("Another");
    // The second shield is now 10.5 seconds old and has run out, so only the other hold keeps her
    // immune. Releasing it must leave none.
    Seconds(1);
    EXPECT_TRUE(health.IsImmune());
    health.ReleaseImmunity("Another");
    EXPECT_FALSE(health.IsImmune());

    Take(Kind::Shield);
    // Disabling the items in the middle of a shield has to give its immunity back, or she would
    // keep it for good.
    Items().SetEnabled(false);
    EXPECT_FALSE(health.IsImmune());
}

TEST_F(PickupsPlay, TheMagnetPullsLiveCoinsWithinItsReach) {
    VisitQuietly();
    Take(Kind::Magnet);
    const auto coinAbove = [](float height) {
        return Ref(Templates::Spawn("Coin", Pilot::Dragon().Center() + kUp * height));
    };
    // 40 is within the magnet's reach and 70 is beyond it. The third coin is the nearest, but its
    // collider is off, so it must be left alone.
    const Ref<Object> near = coinAbove(40);
    const Ref<Object> far = coinAbove(70);
    const Ref<Object> dead = coinAbove(30);
    dead->Get<Collider>()->SetEnabled(false);
    Seconds(1);
    EXPECT_FALSE(near->IsActive());
    EXPECT_TRUE(far->IsActive() && dead->IsActive());
    EXPECT_EQ(Coin::PickedUp(), 1);
}

TEST_F(PickupsPlay, ASecretUnlocksItsAbilityAndStaysOnTheMap) {
    const auto marked = [] {
        // Markers carry no index here, so the secret is recognised by its exact position.
        return std::ranges::any_of(OpenWorldMap::Instance()->MapMarkers(),
                                   [](const auto& marker) { return marker.position == Secrets().SecretSpot(2); });
    };
    Visit();
    EXPECT_FALSE(marked());
    Touch(Secrets().SecretSpot(2));
    EXPECT_TRUE(DragonAbilities::IsUnlocked(DragonAbilities::Id::DragonHide));
    EXPECT_EQ(Line("Secret UI"), "SECRET FOUND! Dragon Hide unlocked: Take 20% less damage");
    EXPECT_TRUE(Shows("Secrets 1/5"));
    // The announcement goes away after about seven seconds; the marker stays.
    Seconds(7.1);
    EXPECT_EQ(Line("Secret UI"), "");
    EXPECT_TRUE(marked());
    // A new visit builds the map again, so the marker must come from what was saved.
    Visit();
    EXPECT_TRUE(marked());
}

TEST_F(PickupsPlay, AChestWantsAKeyAndPaysByItsDistance) {
    VisitQuietly();
    // The same y and z with a growing x: the further out a chest lies, the more it holds.
    for (const auto& [x, coins, gems] : {std::tuple(500, 400, 10), {950, 950, 25}, {1500, 1500, 40}}) {
        const auto reward = Treasure().RewardAt({x, 80, 500});
        EXPECT_EQ(std::pair(reward.coins, reward.gems), std::pair(coins, gems));
    }

    Touch(Treasure().ChestSpot(0));
    EXPECT_TRUE(Shows("A locked treasure chest"));
    // A key fits whichever chest she comes to: the one from spot 3 opens chest 0.
    Touch(Treasure().KeySpot(3));
    EXPECT_TRUE(Shows("Treasure key found! Keys: 1."));

    const int before = Wallet::Coins();
    Touch(Treasure().ChestSpot(0));
    EXPECT_EQ(Wallet::Coins() - before, Treasure().RewardAt(Treasure().ChestSpot(0)).coins);
    // Reads the preferences afresh, so the opened chest and the spent key must have been stored.
    Preferences::Reload();
    EXPECT_TRUE(Treasure().ChestOpened(0));
    EXPECT_EQ(TreasureKeys::Count(), 0);
}

TEST_F(PickupsPlay, ShortBreathsAddUpAndBurnAHut) {
    VisitQuietly();
    auto& burnables = *Find<OpenWorldBurnables>();
    // One breath of 1.5 seconds falls short of 2.8, and two make at least 3, so the hut burns only
    // if the heat of the first is kept.
    burnables.secondsToIgnite = 2.8f;
    const Object& hut = *ObjectsNamed("Hut").at(0);
    const Vec3 target = MeshBoundsOf(hut).Center();
    const auto isCharred = [&] { return hut.Get<MeshRenderer>()->tint == burnables.charred; };
    // With no raiders left and the camps off, fights cannot add to the coins that are compared
    // below.
    for (Creature* raider : LivingEnemies()) raider->Owner().Destroy();
    Find<OpenWorldEnemyCamps>()->SetEnabled(false);
    const auto* breath = Pilot::Dragon().Owner().GetBelow<FireBreath>();
    const auto breathe = [&] {
        // Each breath starts from the same spot, 22 in front of the hut, because she moves while
        // breathing.
        Touch(target + Vec3(0, 1, -22));
        const auto attack = [&] { pilot.Frame({}, Pilot::Attack::FireBreath); };
        // The attack takes a while to produce flames. The 1.5 seconds are counted from the first
        // frame that burns.
        pilot.Repeat(
            attack, [&] { return breath->IsBurning(); }, 10, "breathe");
        for (int frame = 0; frame < FramesIn(1.5); ++frame) attack();
        pilot.LetGo();
        // Waits for the flames to stop, so the next call is a separate breath.
        Until([&] { return !breath->IsBurning(); }, 2);
    };

    const int before = Wallet::Coins();
    breathe();
    EXPECT_FALSE(isCharred());
    breathe();
    EXPECT_TRUE(isCharred());
    // A lower limit, as neighbouring things may catch fire too. The line below is therefore built
    // from the actual total.
    EXPECT_GE(Wallet::Coins(), before + 60);
    EXPECT_THAT(Line("Burn UI"), testing::EndsWith(Format("({0} burned, +{1} this flight)", burnables.TotalBurned(),
                                                          Wallet::Coins() - before)));
    EXPECT_EQ(std::ssize(ObjectsNamed("Blaze")), burnables.TotalBurned());
    Seconds(14.1);
    EXPECT_TRUE(ObjectsNamed("Blaze").empty());
}

TEST_F(PickupsLong, ThePilotReachesEveryEggKeyChestAndSecret) {
    Visit();
    // Dangers on the way must not end a flight that is only about reaching things.
    Pilot::Dragon().health.HoldImmunity("test");
    // Keys come before chests, because each of the six chests uses one up.
    for (const char* kind : {"OW Egg ", "Key ", "Chest ", "Secret "}) {
        // The egg count is the largest of the four, so it bounds the loop for each kind; indices a
        // kind doesn't have are skipped below.
        for (int index = 0; index < Eggs().EggsTotal(); ++index) {
            const Ref<Object> thing = FindObject(Format("{0}{1}", kind, index));
            if (!thing) continue;
            const Vec3 place = thing->Position();
            // From the side of the world's middle, and high above the ground there.
            const Vec3 start = place + Normalize(Flat(Vec3(600, 0, 300) - place)) * 70.0f;
            const float ground = OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), start).y;
            // At least 20 above the ground, or 20 below the thing if that is higher: ground at 50
            // and a thing at 100 give max(70, 80) = 80.
            Touch(WithY(start, std::max(ground + 20, place.y - 20)));
            const auto approach = [&] {
                const Vec3 way = place - Pilot::Dragon().Position();
                // Less than 4 away across the ground and above the thing, she comes down on it.
                // Otherwise she heads for a point 3 above it.
                if (Length(Flat(way)) < 4 && way.y < 0) {
                    pilot.FrameOfLanding();
                } else {
                    pilot.FrameTowards(place + kUp * 3.0f, {}, false);
                }
            };
            // The reference turns empty when the thing is collected and destroyed, which ends the
            // approach.
            pilot.Repeat(
                approach, [&] { return !thing; }, 40, Format("reach {0}{1}", kind, index));
        }
    }
    EXPECT_TRUE(Shows("Eggs 30/30"));
    EXPECT_TRUE(Shows("Secrets 5/5"));
    for (int chest = 0; chest < 6; ++chest) EXPECT_TRUE(Treasure().ChestOpened(chest));
}

}  // namespace
}  // namespace vandrel
