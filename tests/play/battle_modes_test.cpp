/*
 * Plays the arena and the boss rush from start to payout and checks score, purse, saved records
 * and on-screen text. Tests begin a mode directly or through the menu, wait for a wave or boss
 * number, and then either let the pilot fight or kill the enemies outright. Saved preferences are
 * the shared state: records written before the end of a run decide whether it counts as a new
 * best.
 */
#include "game/core/time_hold.h"
#include "game/dragon/revive_guard.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_pass.h"
#include "game/world/combat/open_world_arena_mode.h"
#include "game/world/combat/open_world_boss_rush.h"
#include "support/combat_play.h"

namespace vandrel {
namespace {

using enum OpenWorldModes::Mode;

class BattleModesPlay : public CombatPlayTest {
protected:
    static OpenWorldArenaMode& Waves() { return *Find<OpenWorldArenaMode>(); }
    static OpenWorldBossRush& Rush() { return *Find<OpenWorldBossRush>(); }

    void BeginWithoutVideos(OpenWorldModes::Mode mode) {
        // Set before the mode begins. With no video to offer, a death ends the run within a second
        // instead of being held for a revive.
        Videos().outcome = ScriptedVideo::Outcome::None;
        Begin(mode);
    }

    void BeginFromTheMenu(const char* button) {
        Start();
        for (const char* label : {"START", "PLAY", button}) {
            // The wait is needed because a label can only be tapped once its screen is ready; the
            // label also names the step if the wait fails.
            Until([&] { return CanTap(label); }, 5, label);
            Tap(label);
        }
        UntilScene("OpenWorld", 20);
        Seconds(0.5);
    }

    void AwaitWave(int wave) {
        Until([wave] { return Waves().Wave() == wave; }, 8, "the wave");
    }

    void KillBoss(int index) {
        // The index must match first, or KillAll would run during the break, before this boss is
        // there to be killed.
        Until([index] { return Rush().Index() == index; }, 6, "the boss");
        KillAll();
        Frames(2);
    }
};

TEST_F(BattleModesPlay, ThePilotSurvivesThreeArenaWavesAndIsPaidWhenSheFalls) {
    Videos().outcome = ScriptedVideo::Outcome::None;
    BeginFromTheMenu("ARENA");
    EXPECT_TRUE(Shows("ARENA: survive the waves!  Wave 1 in 5..."));
    FightUntil([this] { return Waves().Wave() == 3 && Waves().Alive() == 0; }, 240);
    // The break already announces the next wave's modifier, though stamina is blocked only once
    // wave 4 is running.
    Until("Wave 3 cleared!  Score 2000   Wave 4 (EXHAUSTING WAVE: no stamina refill) in 5...", 1);

    AwaitWave(4);
    EXPECT_TRUE(DragonAbilities::StaminaRegenBlocked());
    // A default Purse holds the present balance, and Since(before) gives what was gained after it.
    // It is taken here so that the waves' own earnings stay out of the sum.
    const Purse before;
    const int xp = DragonPass::Xp();
    Dragon().health.SetValue(0);
    Until("You fell on wave 4!  Score 2000  NEW BEST!   +200 coins", 1);
    // The payout is a tenth of the score: 2000 gives 200 coins.
    EXPECT_EQ(Since(before).coins, 200);
    EXPECT_EQ(DragonPass::Xp(), xp + 150) << "100, and the pass's own bonus";
    EXPECT_FALSE(DragonAbilities::StaminaRegenBlocked());
    EXPECT_EQ(Preferences::GetInt("ArenaMode_Best"), 2000);
    EXPECT_EQ(Preferences::GetInt("ArenaMode_BestWave"), 4);

    Seconds(6);
    EXPECT_TRUE(Dragon().IsDead());
    UntilScene("MainMenu", 3);
}

TEST_F(BattleModesPlay, WavesGrowAndTakeTheirModifiers) {
    struct Expected {
        int enemies;
        float firstHealth;
        bool swift;
    };
    // Health grows by 25 a wave from 80, so wave 6 has 80 + 5 * 25 = 205. Wave 5 breaks the row
    // with a first enemy of 900 and fewer enemies, and waves 3 and 6 are the swift ones.
    constexpr Expected kWaves[] = {{2, 80, false},  {3, 105, false}, {5, 130, true},  {6, 155, false},
                                   {4, 900, false}, {9, 205, true},  {10, 230, false}};
    // Both records lie above what this run reaches, so the fall must show the old best and leave
    // the saved wave at 12.
    Preferences::SetInt("ArenaMode_Best", 9000);
    Preferences::SetInt("ArenaMode_BestWave", 12);
    BeginWithoutVideos(Arena);
    Waves().breakSeconds = 0.1f;
    for (int wave = 1; const Expected& expected : kWaves) {
        AwaitWave(wave++);
        const Creature& first = *Waves().Enemies().front();
        EXPECT_EQ(Waves().Alive(), expected.enemies);
        EXPECT_EQ(first.health.max, expected.firstHealth);
        EXPECT_EQ(first.speeds.run > CreatureSpeeds{}.run, expected.swift);
        KillAll();
    }
    AwaitWave(8);
    Dragon().health.SetValue(0);
    Until("Score 6650  (best 9000)   +665 coins", 1);
    EXPECT_EQ(Preferences::GetInt("ArenaMode_BestWave"), 12);
}

TEST_F(BattleModesPlay, InSwedishTheWavesTheirModifiersAndTheFallReadInSwedish) {
    Preferences::SetString("Lang", "sv");
    BeginWithoutVideos(Arena);
    Waves().breakSeconds = 0.1f;
    for (int wave = 1; wave < 4; ++wave) {
        AwaitWave(wave);
        KillAll();
    }
    // The break lasts 0.1 seconds and still reads 1, so the countdown rounds up.
    Until("Våg 4 (UTMATTANDE VÅG: ingen påfylld ork) om 1 …", 1);
    AwaitWave(4);
    Frames(2);
    EXPECT_TRUE(Shows("UTMATTANDE VÅG: ingen påfylld ork   Våg 4   Drakar kvar 6"));
    KillAll();
    AwaitWave(5);
    Frames(2);
    EXPECT_TRUE(Shows("BOSSVÅG   Våg 5"));
    // Written in the middle of the run, yet shown at the fall: the record is read late, not kept
    // from the start.
    Preferences::SetInt("ArenaMode_Best", 9000);
    Dragon().health.SetValue(0);
    Until("Du föll i våg 5!  Poäng", 1);
    EXPECT_TRUE(Shows("(rekord 9000)"));
}

TEST_F(BattleModesPlay, APauseAsAWaveEndsPaysAndHealsOnce) {
    BeginWithoutVideos(Arena);
    AwaitWave(1);
    TimeHold pause;
    pause.Stop();
    Frames(2);
    Dragon().health.SetValue(10);
    KillAll();
    // Time stands still while these frames run. A reward given once a frame would show up as a
    // multiple of 450 points and of the 30 percent healing.
    Frames(10);
    EXPECT_EQ(Waves().Score(), 450);
    EXPECT_FLOAT_EQ(Dragon().health.Value(), 10 + 0.3f * Dragon().health.max);
}

TEST_F(BattleModesPlay, ThePilotWinsTheBossRushWithARevive) {
    BeginFromTheMenu("BOSS RUSH");
    Until("BOSS RUSH   Next: Raider Chief (2)   0:00.0", 3);
    FightUntil([] { return Rush().Index() == 1; }, 120);

    Dragon().health.SetValue(0);
    Seconds(1);
    // The guard holds the death open while the revive is offered, which is why the rush is not
    // over though her health is zero.
    ASSERT_TRUE(ReviveGuard::Holding());
    EXPECT_FALSE(Rush().Over());
    Tap("Revive (watch ad)");
    Until([] { return !Dragon().IsDead(); }, 10, "the revive");

    EXPECT_EQ(FightUntil([] { return Rush().Over(); }, 500), (Purse{3000, 40}));
    EXPECT_TRUE(Shows("NEW BEST!   +3000 coins +40 gems"));
    EXPECT_EQ(OpenWorldBossRush::Best(), Rush().RushTime());
    UntilScene("MainMenu", 9);
}

TEST_F(BattleModesPlay, ASlowerRushPaysLessAndKeepsTheBest) {
    // A saved best of 5 seconds cannot be beaten, since the two breaks alone take about 8. The
    // cleared flag makes this a repeat win, which pays coins without gems.
    Preferences::SetFloat("BossRush_Best", 5);
    Preferences::SetFlag("BossRush_Cleared", true);
    BeginWithoutVideos(BossRush);
    for (int boss = 0; boss < 3; ++boss) KillBoss(boss);
    EXPECT_NEAR(Rush().RushTime(), 8, 0.3) << "two breaks";
    EXPECT_TRUE(Shows("All bosses defeated!  " + OpenWorldBossRush::Format(Rush().RushTime()) + "   +800 coins"));
    EXPECT_FALSE(Shows("gems"));
    EXPECT_EQ(OpenWorldBossRush::Best(), 5);
    // Rounding to tenths has to come before the split into minutes; the other way round, 119.96
    // would read 1:60.0.
    EXPECT_EQ(OpenWorldBossRush::Format(119.96f), "2:00.0");
}

TEST_F(BattleModesPlay, ADeathBetweenTwoBossesCountsTheLastAsBeaten) {
    BeginWithoutVideos(BossRush);
    Dragon().health.SetValue(10);
    KillBoss(0);
    EXPECT_GE(Dragon().health.Value(), 10 + 0.4f * Dragon().health.max);
    Dragon().health.SetValue(0);
    // The next boss has not come yet, so the text names the one just beaten and counts it. An
    // unfinished rush leaves the best time at 0.
    Until("You fell to Raider Chief.  Bosses beaten: 1/3", 1);
    EXPECT_EQ(OpenWorldBossRush::Best(), 0);
}

}  // namespace
}  // namespace vandrel
