/*
 * Runs an endless series of waves, with a break before each one. The list of enemies drives it:
 * while it holds anyone the wave goes on, and once it is empty Fight clears the wave and counts
 * down to the next. StartWave raises the wave number, from which the health, the head count and
 * the modifier follow. Lose turns the score into records, coins and pass points, and hands the
 * closing text to End.
 */
#include "game/world/combat/open_world_arena_mode.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/countdown.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kFewestOnBossWave = 2;
constexpr int kWaveOfFirstSkyRaider = 3;
constexpr int kWaveOfSecondSkyRaider = 6;
constexpr float kSkyRaiderHeight = 45;
constexpr float kSkyRaiderScatter = 20;
constexpr float kSkyRaiderHealthShare = 0.8f;
constexpr float kBodySeconds = 6;
constexpr int kPointsPerXp = 20;
constexpr int kMaxPassXp = 300;
/// Ends just before the menu loads.
constexpr float kOfferSeconds = 6.5f;

}  // namespace

// The order settles waves that fit more than one rule: 15 is a boss wave though 3 divides it, and
// 12 is swift though 4 does. Waves 4 and 8 are exhausting.
OpenWorldArenaMode::Modifier OpenWorldArenaMode::ModifierFor(int wave) {
    if (wave % 5 == 0) return Modifier::Boss;
    if (wave % 3 == 0) return Modifier::Swift;
    return wave % 4 == 0 ? Modifier::Exhausting : Modifier::None;
}

std::string OpenWorldArenaMode::ModifierText(Modifier modifier) {
    switch (modifier) {
        case Modifier::Boss: return Loc::T("BOSS WAVE");
        case Modifier::Swift: return Loc::T("SWIFT WAVE: faster dragons");
        case Modifier::Exhausting: return Loc::T("EXHAUSTING WAVE: no stamina refill");
        default: return {};
    }
}

int OpenWorldArenaMode::Alive() const { return static_cast<int>(std::ranges::count(enemies, false, IsDead)); }

void OpenWorldArenaMode::OnStart() {
    DragonAbilities::SetStaminaRegenBlocked(false);
    breakTimer = breakSeconds;
    Run(Prepare("Arena", &arenaCenter));
}

// The block is kept by DragonAbilities and not by this component, so leaving in the middle of an
// exhausting wave has to lift it.
void OpenWorldArenaMode::OnDisable() { DragonAbilities::SetStaminaRegenBlocked(false); }

void OpenWorldArenaMode::Fight() {
    // The fallen must go first: the test for an empty list, the hunting loop and the number of
    // dragons left all rely on it.
    CountKills();
    if (enemies.empty()) {
        // ClearWave sets the two equal, so its bonus and healing come once a wave and not in every
        // frame of the break.
        if (wavesCleared < wave) ClearWave();
        return TakeBreak();
    }

    for (const Creature* enemy : enemies) CombatSteps::HuntIfIdle(*enemy, *player);
    const std::string modifier = ModifierText(CurrentModifier());
    OpenWorldHud::SetLine(hud, Format("{0}Wave {1}   Dragons left {2}   Kills {3}   Score {4}",
                                      modifier.empty() ? "" : modifier + "   ", wave, enemies.size(), kills, score));
}

void OpenWorldArenaMode::CountKills() {
    for (const Creature* enemy : enemies) {
        // This has to come before the fallen are erased, as the list is the way to reach them. The
        // body then lies for 6 seconds while the kill counts at once.
        if (enemy && enemy->IsDead()) enemy->Owner().Destroy(kBodySeconds);
    }
    const int fallen = static_cast<int>(std::erase_if(enemies, IsDead));
    kills += fallen;
    score += fallen * pointsPerKill;
}

void OpenWorldArenaMode::ClearWave() {
    wavesCleared = wave;
    // A wave with any modifier is worth double.
    score += CurrentModifier() == Modifier::None ? pointsPerWave : 2 * pointsPerWave;
    DragonAbilities::SetStaminaRegenBlocked(false);
    HealPlayer(healOnWaveClear);
}

void OpenWorldArenaMode::TakeBreak() {
    if (IsDue(breakTimer, breakSeconds)) return StartWave();

    // Rounded up, so that with 0.2 seconds left the line still says 1.
    const int secondsLeft = CeilToInt(breakTimer);
    if (wave == 0)
        return OpenWorldHud::SetLine(hud, Format("ARENA: survive the waves!  Wave 1 in {0}...", secondsLeft));
    const std::string next = ModifierText(ModifierFor(wave + 1));
    OpenWorldHud::SetLine(hud, Format("Wave {0} cleared!  Score {1}   Wave {2}{3} in {4}...", wave, score, wave + 1,
                                      next.empty() ? "" : " (" + next + ")", secondsLeft));
}

void OpenWorldArenaMode::StartWave() {
    // Without a template the wave number stays as it was, so no empty wave is counted as cleared.
    if (!enemyTemplate) return;
    // Raised before anything reads it. Wave 1 then has the base health alone, and wave 4 has three
    // steps more.
    ++wave;
    OpenWorldSfx::Play(OpenWorldSfx::Sound::WaveStart);
    DragonAbilities::SetStaminaRegenBlocked(CurrentModifier() == Modifier::Exhausting);
    const float health = baseHealth + healthPerWave * static_cast<float>(wave - 1);
    SpawnDragons(health);
    SpawnSkyRaiders(kSkyRaiderHealthShare * health);
}

void OpenWorldArenaMode::SpawnDragons(float health) {
    const bool bossWave = CurrentModifier() == Modifier::Boss;
    const int usual = std::min(maxEnemiesAtOnce, wave + 1);
    // Wave 1 brings 2 dragons, and later waves one more each up to the limit. With a limit of 6 or
    // more, boss wave 5 halves its usual 6 to 3, the boss being one of them.
    const int count = bossWave ? std::max(kFewestOnBossWave, usual / 2) : usual;
    for (int i = 0; i < count; ++i) {
        // Each wave's ring is turned by a radian more.
        const float angle = 360.0f * i / count + Degrees(static_cast<float>(wave));
        const Vec3 post = OpenWorldPlacement::OnGround(terrains, arenaCenter + OnCircle(angle, spawnRadius));
        const bool isBoss = bossWave && i == 0;
        Creature* dragon =
            SpawnCreature(enemyTemplate, {.name = Format(isBoss ? "Arena Boss W{0}" : "Arena Dragon W{0}-{1}", wave, i),
                                          .position = post,
                                          .rotation = CombatSteps::Facing(post, arenaCenter),
                                          .scale = isBoss ? bossScale : 1,
                                          .health = isBoss ? bossHealthMultiplier * health : health});
        if (CurrentModifier() == Modifier::Swift) dragon->speeds.ScaleAll(swiftSpeedMultiplier);
        enemies.emplace_back(dragon);
    }
}

void OpenWorldArenaMode::SpawnSkyRaiders(float health) {
    // None come on waves 1 and 2, one on waves 3 to 5 and two from wave 6 on. They are added on
    // top of maxEnemiesAtOnce.
    const int count = wave >= kWaveOfSecondSkyRaider ? 2 : wave >= kWaveOfFirstSkyRaider ? 1 : 0;
    for (int n = 0; n < count; ++n) {
        const Vec3 post = arenaCenter + kUp * kSkyRaiderHeight + Random().InSphere() * kSkyRaiderScatter;
        // Raiders join the same list as the dragons, so the wave is not cleared until they fall
        // too, and they score as ordinary kills.
        enemies.emplace_back(
            AirRaider::Spawn(enemyTemplate, post, health, &Owner(), Format("Arena Sky Raider W{0}-{1}", wave, n)));
    }
}

void OpenWorldArenaMode::Lose() {
    // It lives until the function returns, so the payment below falls within it.
    const Wallet::Transaction together;
    GameEvents::ModeResult("Arena", Format("wave{0}", wave), static_cast<float>(score));
    OpenWorldSfx::Play(OpenWorldSfx::Sound::GameOver);
    DragonAbilities::SetStaminaRegenBlocked(false);

    // Read before the new record is stored, because the closing text still compares the score with
    // the old one.
    const int best = Preferences::GetInt(BestKey);
    if (score > best) Preferences::StoreInt(BestKey, score);
    if (wave > Preferences::GetInt(WorldFlags::kArenaBestWave)) Preferences::StoreInt(WorldFlags::kArenaBestWave, wave);

    // The division comes first and drops the remainder, so a score of 127 pays for 12 tens.
    const int coins = coinsPerPoint10 * (score / 10);
    Wallet::Pay(coins);
    // A score of 4500 gives 225 points; from 6000 on the cap of 300 holds.
    DragonPass::AddXp(std::min(score / kPointsPerXp, kMaxPassXp), "Arena");
    if (coins > 0) CombatSteps::OfferDoubleCoins(coins, kOfferSeconds);
    End(Loc::T(Format("You fell on wave {0}!  Score {1}{2}   +{3} coins", wave, score,
                      score > best ? "  NEW BEST!" : "  " + Loc::T(Format("(best {0})", best)), coins)));
}

}  // namespace vandrel
