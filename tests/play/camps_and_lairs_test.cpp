/*
 * Checks the open world's camps, elites and boss lairs: where they lie, when they wake, what they
 * pay and what survives a restart. Tests move the dragon near a place or far from it, because
 * distance decides whether its enemies exist, and then fight or set health directly. Saved flags
 * link the parts: cleared camps wake the Elder Wyrm, and its defeat wakes the Frost Wyrm. Other
 * enemies are switched off where their rewards would blur an exact purse.
 */
#include "engine/device/clock.h"
#include "engine/physics/collider.h"
#include "game/progress/dragon_pass.h"
#include "game/world/combat/open_world_boss.h"
#include "game/world/combat/open_world_elites.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "support/combat_play.h"

namespace vandrel {
namespace {

constexpr Vec3 kStart{500, 0, 500};
/// Beyond the sleeping distance of the desert camp and of both lairs.
constexpr Vec3 kFarAway{620, 0, 60};

class CampsAndLairsPlay : public CombatPlayTest {
protected:
    // Indices into the same order as the table of places below: 4 is the tier 1 camp near (208,
    // 819) and 2 the tier 2 camp near (684, 1148).
    static constexpr int kDesertCamp = 4;
    static constexpr int kForestCamp = 2;

    static OpenWorldEnemyCamps& Camps() { return *Find<OpenWorldEnemyCamps>(); }
    // The two bosses are told apart only by the order in which FindAll gives them. at() throws if
    // a boss is absent, as in the story mode.
    static OpenWorldBoss& Elder() { return *FindAll<OpenWorldBoss>().at(0); }
    static OpenWorldBoss& Frost() { return *FindAll<OpenWorldBoss>().at(1); }

    /// Leaves a boss alone with her.
    static void StopOtherEnemies() {
        StopInterruptions();
        Camps().SetEnabled(false);
        Find<OpenWorldElites>()->SetEnabled(false);
    }
};

// Saved flags name the camps by index, so these places must never change.
TEST_F(CampsAndLairsPlay, TheLandYieldsSixCampsOfThreeTiersAndTwoLairsApartFromThem) {
    Begin();
    // Centre as x and z, then the tier. The position in the list is the camp's index.
    const std::vector<std::pair<Vec2, int>> expected{{{124, 164}, 1},  {{285, 1574}, 3}, {{684, 1148}, 2},
                                                     {{1169, 151}, 2}, {{208, 819}, 1},  {{367, 1314}, 3}};
    ASSERT_EQ(Camps().CampCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LT(Distance(XZ(Camps().CampCenter(i)), expected[i].first), 1) << i;
        EXPECT_EQ(Camps().CampTier(i), expected[i].second) << i;
        EXPECT_GE(FlatDistance(Camps().CampCenter(i), Elder().Lair()), 200) << i;
        // The tightest pair is camp 3 at (1169, 151) and the frost lair at (1072, 116): 97 and 35
        // metres apart on the axes, about 103 in all.
        EXPECT_GE(FlatDistance(Camps().CampCenter(i), Frost().Lair()), 100) << i;
        EXPECT_FALSE(Camps().CampAwake(i)) << i;
    }
    EXPECT_LT(Distance(XZ(Elder().Lair()), Vec2(726, 1445)), 1);
    EXPECT_LT(Distance(XZ(Frost().Lair()), Vec2(1072, 116)), 1);
    for (const char* name : {"Enemy Camps", "Boss Lair"}) {
        for (const Object* place : ObjectsNamed(name)) EXPECT_FALSE(place->GetBelow<Collider>()) << place->Name();
    }
}

TEST_F(CampsAndLairsPlay, TheStoryMeetsNoneOfThem) {
    Begin(OpenWorldModes::Mode::Story);
    // The camps component is still there in the story and merely holds no camps, while the elites
    // and encounters are absent altogether.
    EXPECT_EQ(Camps().CampCount(), 0);
    EXPECT_TRUE(ObjectsNamed("Boss Lair").empty());
    EXPECT_FALSE(Find<OpenWorldElites>());
    EXPECT_FALSE(Find<OpenWorldEncounters>());
}

TEST_F(CampsAndLairsPlay, ThePilotClearsACampAndAgainAfterItsRest) {
    Begin();
    StopInterruptions();
    Find<OpenWorldElites>()->SetEnabled(false);
    Camps().respawnSeconds = 20;
    const Vec3 camp = Camps().CampCenter(kDesertCamp);
    // Three quarters of the way from (500, 500) to (208, 819) is about (281, 739), which leaves
    // some 108 metres to the camp's centre: near enough for its banner to show.
    pilot.FlyTo(Lerp(kStart, camp, 0.75f) + kUp * 60.0f, 40, 20);
    EXPECT_TRUE(Shows("Dragon camp *   2/2 dragons left"));
    // FightUntil returns what the purse gained during the fight: coins first, then gems.
    EXPECT_EQ(FightUntil([] { return Camps().ClearsThisSession == 1; }, 90), (Purse{600, 10}));
    EXPECT_TRUE(Camps().CampEverCleared(kDesertCamp));
    Seconds(1);
    EXPECT_TRUE(Shows("Camp cleared! +600 coins +10 gems"));
    EXPECT_TRUE(Shows("Double coins  +600 (ad)"));

    // Flying off and back shows that a return alone does not refill a cleared camp; its raiders
    // have to wait out the 20 seconds set above.
    HoverOver(kFarAway);
    HoverOver(camp + kRight * 100.0f);
    EXPECT_FALSE(Camps().CampAwake(kDesertCamp));
    Until([] { return Camps().CampAlive(kDesertCamp) == 2; }, 20, "the raiders' return");
    // A repeat clear pays a third of the coins and no gems, and it brings no offer to double them.
    EXPECT_EQ(FightUntil([] { return Camps().ClearsThisSession == 2; }, 90), (Purse{200, 0}));
    Seconds(1);
    EXPECT_TRUE(Shows("Camp cleared again! +200 coins"));
    EXPECT_FALSE(Shows("Double coins"));
}

TEST_F(CampsAndLairsPlay, ACampLeftHalfBeatenIsWholeAgainOnHerReturn) {
    Begin();
    const Vec3 outside = Camps().CampCenter(kForestCamp) - kForward * 200.0f;
    HoverOver(outside);
    // A copy of the list, so the references outlive the camp's own. They read as null once the
    // creatures are destroyed, which the loop below relies on.
    const std::vector<Ref<Creature>> raiders = Camps().CampEnemies(kForestCamp);
    ASSERT_EQ(raiders.size(), 4u);
    EXPECT_TRUE(raiders.back()->IsFlying());
    EXPECT_EQ(raiders.back()->health.max, 120);
    raiders.front()->health.SetValue(0);
    Until("Dragon camp **   3/4 dragons left", 1);

    HoverOver(kFarAway);
    for (const Creature* raider : raiders) EXPECT_FALSE(raider);
    HoverOver(outside);
    // The raider killed before she left is back as well, and leaving did not count as a clear.
    EXPECT_EQ(Camps().CampAlive(kForestCamp), 4);
    EXPECT_EQ(Camps().ClearsThisSession, 0);
}

TEST_F(CampsAndLairsPlay, ElitesMoveOnEveryFiveMinutes) {
    Begin();
    // The first lair moves on by one for each full 300 seconds: 299 still gives 0, and 2100 gives
    // 7.
    for (const auto& [seconds, firstLair] : {std::pair{0, 0}, {299, 0}, {300, 1}, {2100, 7}}) {
        Clock::Set(DateTime::FromUnixSeconds(seconds));
        for (int i = 0; i < 3; ++i) {
            // Steps of three around eight lairs keep the three elites apart. From first lair 7
            // they take 7, 2 and 5.
            EXPECT_EQ(XZ(Find<OpenWorldElites>()->LairOf(i)), OpenWorldElites::Lairs[(firstLair + 3 * i) % 8]);
        }
    }
}

TEST_F(CampsAndLairsPlay, ThePilotBeatsAnEliteWhoseRestOutlastsARestart) {
    constexpr int kSwiftclaw = 2;
    // Asks for the lair anew at each visit, because the elites move as the clock advances. Yields
    // null while the elite is resting.
    const auto visitLair = [this] {
        HoverOver(Find<OpenWorldElites>()->LairOf(kSwiftclaw) + kRight * 70.0f);
        Seconds(1.1);
        return Find<OpenWorldElites>()->Animal(kSwiftclaw);
    };
    // The first run is cut off by a kill, so the count and the rest must already have been saved
    // when the elite fell.
    EarlierRun(
        [&] {
            Begin();
            Camps().SetEnabled(false);
            ASSERT_TRUE(visitLair());
            EXPECT_TRUE(Shows("Elite: Swiftclaw"));
            EXPECT_EQ(FightUntil([] { return OpenWorldElites::Kills() == 1; }, 100), (Purse{300, 5}));
            EXPECT_TRUE(Shows("Elite defeated: Swiftclaw!  +300 coins +5 gems"));
        },
        Ending::Killed);

    Begin();
    EXPECT_EQ(OpenWorldElites::Kills(), 1);
    EXPECT_FALSE(visitLair());
    Clock::Advance(OpenWorldElites::RespawnSeconds + 100);
    const Ref<Creature> returned = visitLair();
    ASSERT_TRUE(returned);
    // Going far from a living elite removes it, and that must not be counted as a kill.
    HoverOver(returned->Position(), 400);
    Seconds(1.1);
    EXPECT_FALSE(returned);
    EXPECT_EQ(OpenWorldElites::Kills(), 1);
}

TEST_F(CampsAndLairsPlay, ThePilotBeatsTheElderWyrmAndItsMinionsWhichWakesTheFrostWyrm) {
    // Two cleared camps leave the Elder Wyrm one short of the three it needs, hence the text
    // "Clear 1 more camp".
    for (int camp : {0, 4}) Preferences::SetFlag(WorldFlags::CampCleared(camp), true);
    Begin();
    StopOtherEnemies();
    HoverOver(Frost().Lair());
    EXPECT_TRUE(Shows("The Frost Wyrm sleeps. Defeat the Elder Wyrm to wake it"));
    HoverOver(Elder().Lair() - kForward * 90.0f);
    EXPECT_TRUE(Shows("The Elder Wyrm sleeps. Clear 1 more camp to wake it"));

    // Set while she is already hovering at the lair, so the boss has to notice the flag without a
    // new approach.
    Preferences::SetFlag(WorldFlags::CampCleared(2), true);
    Until("Elder Wyrm      1500/1500", 4);
    FightUntil([this] { return Shows("is enraged and calls for help!"); }, 150);
    // Rage comes at half health, 750 of 1500, and brings two minions.
    EXPECT_LE(Elder().Boss()->health.Value(), 750);
    EXPECT_EQ(ObjectsNamed("Elder Wyrm minion").size(), 2u);
    const int xp = DragonPass::Xp();
    EXPECT_EQ(FightUntil([] { return Elder().EverDefeated(); }, 200), (Purse{5000, 100}));
    EXPECT_GE(DragonPass::Xp(), xp + 250);
    EXPECT_TRUE(Shows("Elder Wyrm DEFEATED! +5000 coins +100 gems"));

    Seconds(1);
    const Purse before;
    Tap("Double reward  +5000 coins (ad)");
    Until("Reward doubled! +5000 coins", 10);
    // The double covers the 5000 coins and not the gems.
    EXPECT_EQ(Since(before).coins, 5000);

    HoverOver(Frost().Lair() + kRight * 60.0f);
    EXPECT_TRUE(Frost().IsAwake());
    EXPECT_FALSE(Elder().IsAwake());
}

TEST_F(CampsAndLairsPlay, ABeatenBossRestsAndThenPaysLess) {
    for (int camp : {0, 1, 2}) Preferences::SetFlag(WorldFlags::CampCleared(camp), true);
    // Marks the coming win as a repeat, which pays 600 coins and no gems instead of 5000 and 100.
    Preferences::SetFlag(WorldFlags::kElderWyrmDefeated, true);
    Begin();
    StopOtherEnemies();
    Elder().respawnSeconds = 5;
    HoverOver(Elder().Lair(), 100);
    // Half health first, with two frames to answer it, so that the minions are called before the
    // boss is killed.
    Elder().Boss()->health.SetValue(750);
    Frames(2);
    const Purse before;
    Elder().Boss()->health.SetValue(0);
    Frames(5);
    EXPECT_EQ(Since(before), (Purse{600, 0}));
    EXPECT_EQ(ObjectsNamed("Elder Wyrm minion").size(), 2u);

    HoverOver(kFarAway);
    HoverOver(Elder().Lair(), 100);
    EXPECT_FALSE(Elder().IsAwake());
    EXPECT_TRUE(ObjectsNamed("Elder Wyrm").empty());
    Until("The Elder Wyrm awakens!", 6);
}

}  // namespace
}  // namespace vandrel
