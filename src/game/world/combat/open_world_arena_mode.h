#pragma once

#include <vector>

#include "game/progress/world_flags.h"
#include "game/world/combat/battle_mode.h"

namespace vandrel {

/// The mode in which ever harder waves come until the player falls.
class OpenWorldArenaMode : public BattleMode {
public:
    enum class Modifier { None, Boss, Swift, Exhausting };

    /// The best score. The furthest wave is kept under WorldFlags::kArenaBestWave.
    static constexpr std::string_view BestKey = WorldFlags::kArenaBest;

    static Modifier ModifierFor(int wave);
    /// In the player's language; empty for none.
    static std::string ModifierText(Modifier modifier);

    Vec3 arenaCenter{500, 0, 500};
    float spawnRadius = 90;  ///< Metres.
    int maxEnemiesAtOnce = 8;
    float baseHealth = 80;
    float healthPerWave = 25;
    float breakSeconds = 5;
    /// A share of the player's maximum health.
    float healOnWaveClear = 0.3f;
    int pointsPerKill = 100;
    /// Doubled for a wave with a modifier.
    int pointsPerWave = 250;
    int coinsPerPoint10 = 1;
    float bossHealthMultiplier = 5;
    float bossScale = 1.7f;
    float swiftSpeedMultiplier = 1.4f;

    /// 0 before the first.
    int Wave() const { return wave; }
    int Score() const { return score; }
    bool IsOver() const { return over; }
    Modifier CurrentModifier() const { return wave > 0 ? ModifierFor(wave) : Modifier::None; }
    const std::vector<Ref<Creature>>& Enemies() const { return enemies; }
    int Alive() const;

    void OnStart() override;
    void OnDisable() override;

private:
    void Fight() override;
    void Lose() override;
    void CountKills();
    void ClearWave();
    void TakeBreak();
    void StartWave();
    void SpawnDragons(float health);
    void SpawnSkyRaiders(float health);

    std::vector<Ref<Creature>> enemies;
    int wave = 0;
    int wavesCleared = 0;
    int score = 0;
    int kills = 0;
    float breakTimer = 0;
};

}  // namespace vandrel
