#pragma once

#include <string>
#include <vector>

#include "engine/gui/image.h"
#include "game/progress/world_flags.h"
#include "game/world/combat/combat_steps.h"

namespace vandrel {

class OpenWorldEnemyCamps;

/// One boss in a lair that a seeded search finds. It sleeps until it is unlocked, calls minions at half health, and
/// returns some time after each defeat. The defaults are the Elder Wyrm's. Distances are flat metres from the lair.
class OpenWorldBoss : public Component {
public:
    /// On the map, once it can be fought.
    static constexpr Color AwakeColor{1, 0.2f, 0.6f};

    /// The boss and its minions. Without it there is no lair.
    Ref<Object> enemyTemplate;
    SpritePtr bossIcon;
    /// With the lair's object, for the scene to dress it.
    Signal<Object&> placed;

    std::string bossName = "Elder Wyrm";
    int campsToUnlock = 3;
    /// When set, this flag unlocks it instead of the camps.
    std::string unlockedBySaveKey;
    std::string unlockHint;
    /// When set, the lair lies on the terrain under the top-level object of this name.
    std::string regionRoot;
    std::string saveKey{WorldFlags::kElderWyrmDefeated};
    float wakeDistance = 260;
    float sleepDistance = 480;
    float navMeshSize = 220;
    int seed = 551;
    /// The search shuns sites that lie nearer than this to a camp.
    float campClearance = 200;
    float scale = 2.4f;
    float health = 1500;
    float damageMultiplier = 2;
    Color tint{0.45f, 0.3f, 0.35f};
    float enragedSpeedMultiplier = 1.3f;
    int minionsWhenEnraged = 2;
    int firstWinCoins = 5000;
    int firstWinGems = 100;
    int repeatWinCoins = 600;
    float respawnSeconds = 600;

    /// Zero until the second frame.
    Vec3 Lair() const { return lair; }
    bool IsUnlocked() const;
    /// As many as it takes, in a scene without camps.
    int CampsCleared() const;
    bool IsAwake() const { return awake; }
    Creature* Boss() const { return boss; }
    bool EverDefeated() const;

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

private:
    Routine Begin();
    Vec3 FindLair() const;
    const Terrain* RegionTerrain() const;
    float ScoreOf(Vec3 point, float spread) const;
    Color MarkerColor() const;

    void Approach();
    void Wake();
    void Sleep();
    void UpdateFight(const Creature& player, float distance);
    void Enrage();
    void ShowStatus() const;
    void Win();
    void ShowLine(std::string text, float seconds);

    TerrainList terrains;
    Ref<OpenWorldEnemyCamps> camps;
    Vec3 lair{};
    Ref<Object> root;
    Ref<Component> surface;
    Ref<Creature> boss;
    std::vector<Ref<Creature>> minions;
    bool awake = false;
    bool enraged = false;
    bool wonThisVisit = false;
    float defeatedAt = CombatSteps::kNever;
    Ref<TextLabel> bar;
    float messageTimer = 0;
    float huntTimer = 0;
};

}  // namespace vandrel
