#pragma once

#include <array>

#include "game/progress/world_flags.h"
#include "game/world/combat/battle_mode.h"

namespace vandrel {

/// The mode in which three bosses are fought in a row, against the clock.
class OpenWorldBossRush : public BattleMode {
public:
    struct Boss {
        const char* name;
        float health;
        float scale;
        Color tint;
        /// A factor on what it deals.
        float damage;
    };

    static constexpr std::array<Boss, 3> Bosses{{
        {"Raider Chief", 700, 1.6f, {1.1f, 0.85f, 0.7f}, 1.3f},
        {"Elder Wyrm", 1300, 2.3f, {1.2f, 0.6f, 0.45f}, 1.6f},
        {"Frost Wyrm", 2000, 2.8f, {0.6f, 0.85f, 1.35f}, 1.9f},
    }};
    static constexpr std::string_view BestKey = WorldFlags::kBossRushBest;
    static constexpr std::string_view ClearedKey = "BossRush_Cleared";

    /// Seconds; 0 before the first clear.
    static float Best();
    /// "1:05.4".
    static std::string Format(float seconds);

    /// Optional: a body of its own for a boss, in place of `enemyTemplate`.
    std::array<Ref<Object>, Bosses.size()> bossTemplates;
    Vec3 center{500, 0, 500};
    /// A share of the player's maximum health.
    float healPerBoss = 0.4f;
    int firstClearCoins = 3000;
    int firstClearGems = 40;
    int repeatCoins = 800;

    /// Of the present or the last boss; -1 before the first.
    int Index() const { return index; }
    Creature* CurrentBoss() const { return boss; }
    bool Over() const { return over; }
    /// Runs from the first boss on, through the breaks too.
    float RushTime() const { return time; }

    void OnStart() override { Run(Begin()); }

private:
    static constexpr int kBossCount = Bosses.size();
    static constexpr float kBreakSeconds = 4;

    Routine Begin();
    void Fight() override;
    void Lose() override;
    void TakeBreak();
    void SpawnNext();
    void BeatBoss();
    void Win();

    Ref<Creature> boss;
    int index = -1;
    int beaten = 0;
    float time = 0;
    float breakTimer = kBreakSeconds;
};

}  // namespace vandrel
