/*
 * Sends the bosses at the player one after another and times the run. Fight drives it: it books a
 * death, tests for the end, then either counts down a break or keeps the present boss hunting.
 * index is the boss last spawned and beaten the number defeated, so beaten == index + 1 marks a
 * break. Win and Lose both close the run through End, but only Win pays.
 */
#include "game/world/combat/open_world_boss_rush.h"

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "game/core/best_time.h"
#include "game/core/countdown.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/boss_telegraph.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

/// From the centre.
constexpr Vec3 kPlayerPost{0, 20, -70};
// Leaves 130 m along z between the boss and kPlayerPost.
constexpr Vec3 kBossPost{0, 0, 60};
// Longer than the 4-second break, so a body still lies there for about 2 seconds of the next
// fight.
constexpr float kBodySeconds = 6;
constexpr float kBannerSeconds = 3;
constexpr int kPassXp = 300;

}  // namespace

float OpenWorldBossRush::Best() { return Preferences::GetFloat(BestKey); }

// Within this class the name hides the general formatter, which therefore has to be called as
// vandrel::Format.
std::string OpenWorldBossRush::Format(float seconds) { return MinutesAndSeconds(seconds, 1); }

Routine OpenWorldBossRush::Begin() {
    // Prepare gets the address of center and can change it, so the player's post is worked out
    // only afterwards.
    co_await Prepare("Boss Rush", &center);
    if (player) player->Teleport(center + kPlayerPost);
}

void OpenWorldBossRush::Fight() {
    // In a break boss is null and beaten is already past index; the first test keeps such a break
    // from being booked as another win.
    if (beaten <= index && IsDead(boss)) BeatBoss();
    // Has to come before TakeBreak, which would read past the end of Bosses once all are beaten.
    if (beaten == kBossCount) return Win();
    // The break before the first boss is free, while the two later ones add about 4 seconds each.
    if (index >= 0) time += Time::Delta();
    if (!boss) return TakeBreak();

    CombatSteps::Hunt(*boss, *player);
    OpenWorldHud::SetLine(
        hud, vandrel::Format("{0} {1}/{2}      {3}", Loc::T(Bosses[index].name), index + 1, kBossCount, Format(time)));
    OpenWorldHud::SetBar(hud, boss->health.Fraction());
}

void OpenWorldBossRush::TakeBreak() {
    if (IsDue(breakTimer, kBreakSeconds)) return SpawnNext();
    OpenWorldHud::SetLine(
        hud, vandrel::Format("{0}   {1}{2}{3} ({4})   {5}", Loc::T("BOSS RUSH"), Loc::T("Next"), Loc::Colon(),
                             Loc::T(Bosses[beaten].name), CeilToInt(breakTimer), Format(time)));
    OpenWorldHud::SetBar(hud, -1);
}

void OpenWorldBossRush::SpawnNext() {
    // Tested before index moves on, since a raised index without a boss would look like a boss
    // still to be beaten. Even a boss with a template of its own needs enemyTemplate set.
    if (!enemyTemplate) return;
    const Boss& row = Bosses[++index];
    boss = SpawnCreature(bossTemplates[index] ? bossTemplates[index] : enemyTemplate,
                         {.name = row.name,
                          .position = OpenWorldPlacement::OnGround(terrains, center + kBossPost),
                          .rotation = LookRotation(-kForward),
                          .scale = row.scale,
                          .health = row.health,
                          .damageFactor = row.damage,
                          .tint = row.tint});
    boss->Owner().Add<BossTelegraph>();
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
    OpenWorldMap::Announce(Loc::T(row.name) + "!", kBannerSeconds);
}

void OpenWorldBossRush::BeatBoss() {
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossDefeated);
    if (boss) boss->Owner().Destroy(kBodySeconds);
    // The null is what sends Fight into the break, though the body stays for a while.
    boss = nullptr;
    ++beaten;
    HealPlayer(healPerBoss);
}

void OpenWorldBossRush::Win() {
    const Wallet::Transaction together;
    GameEvents::ModeResult("BossRush", "cleared", time);
    const bool newBest = RecordBestTime(BestKey, time) != TimeRecord::None;

    // Read before the flag is stored, or the first-clear reward could never be paid.
    const bool first = !Preferences::GetFlag(ClearedKey);
    const int coins = first ? firstClearCoins : repeatCoins;
    const int gems = first ? firstClearGems : 0;
    Preferences::StoreFlag(ClearedKey);
    Wallet::Pay(coins, gems);
    DragonPass::AddXp(kPassXp, "Boss rush");

    std::string result = vandrel::Format("{0}  {1}{2}   {3}", Loc::T("All bosses defeated!"), Format(time),
                                         newBest ? "  " + Loc::T("NEW BEST!") : "", Loc::PlusCoins(coins));
    if (gems > 0) result += " " + Loc::PlusGems(gems);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::RaceFinish);
    End(std::move(result));
}

void OpenWorldBossRush::Lose() {
    GameEvents::ModeResult("BossRush", "failed", time);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::GameOver);
    // index is still -1 if the player falls in the first break; the first boss is named then.
    End(Loc::T(vandrel::Format("You fell to {0}.  Bosses beaten: {1}/{2}", Bosses[std::max(index, 0)].name, beaten,
                               kBossCount)));
}

}  // namespace vandrel
