#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/progress/world_flags.h"
#include "game/world/combat/combat_steps.h"

namespace vandrel {

/// Lays out the raider camps from a fixed seed, wakes those that the player nears, and pays for clearing them.
/// Distances are flat metres.
class OpenWorldEnemyCamps : public Component {
public:
    /// The layout stands before the lair bosses, which wait as long, search for their places.
    static constexpr int kOrder = -1;
    static constexpr int kTiers = 3;
    static constexpr std::string_view ClearedKey = WorldFlags::kCampCleared;

    struct Camp {
        /// The slot that found this site. It names the saved flag.
        int index = 0;
        /// From 1, for the camps nearest to the start.
        int tier = 1;
        Vec3 center{};
        Ref<Object> root;
        Ref<Component> surface;
        /// The dead stay in it until the camp is cleared or sleeps.
        std::vector<Ref<Creature>> enemies;
        std::vector<Ref<Object>> waypoints;
        bool awake = false;
        bool clearedThisVisit = false;
        float clearedAt = CombatSteps::kNever;
        int alive = 0;
    };

    /// The raider, also of the elites, the encounters and the wildlife. Without it there are no camps.
    Ref<Object> enemyTemplate;
    Ref<Object> eggTemplate;
    Ref<Object> radarMarkerTemplate;
    /// Once for each camp, for the scene to dress it.
    Signal<const Camp&> placed;

    int campCount = 6;
    int seed = 9187;
    float edgeMargin = 120;
    float minCampSpacing = 260;
    float minDistanceFromStart = 380;
    /// On the patrol ring.
    float maxSlopeDrop = 18;
    Vec3 playerStart{500, 0, 500};
    std::array<int, kTiers> enemiesPerTier{2, 3, 4};
    std::array<float, kTiers> healthPerTier{100, 150, 220};
    float patrolRadius = 30;
    float wakeDistance = 320;
    float sleepDistance = 520;
    float navMeshSize = 180;
    std::array<int, kTiers> firstClearCoins{600, 1000, 1500};
    std::array<int, kTiers> firstClearGems{10, 20, 35};
    int repeatClearCoins = 200;
    float respawnSeconds = 300;

    /// First and repeated clears since the scene started.
    int ClearsThisSession = 0;

    /// 0 until the second frame. The queries below take a position in the list of camps.
    int CampCount() const { return static_cast<int>(camps.size()); }
    Vec3 CampCenter(int i) const { return camps.at(i).center; }
    int CampTier(int i) const { return camps.at(i).tier; }
    int CampAlive(int i) const { return camps.at(i).alive; }
    bool CampAwake(int i) const { return camps.at(i).awake; }
    const std::vector<Ref<Creature>>& CampEnemies(int i) const { return camps.at(i).enemies; }
    bool CampEverCleared(int i) const;

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

private:
    Routine Begin();
    void BuildCamps();
    bool SuitsCamp(Vec3 point) const;
    void AssignTiers();
    void Decorate(Camp& camp, Object& parent) const;
    void AddMapMarkers();

    void Wake(Camp& camp) const;
    void Enlist(Camp& camp, Creature* raider) const;
    static void Sleep(Camp& camp);
    void UpdateCamp(Camp& camp);
    void ClearCamp(Camp& camp);
    void UpdateHud(const Camp* engaged);
    void ShowMessage(std::string text, float seconds);

    std::vector<Camp> camps;
    TerrainList terrains;
    Ref<TextLabel> campText;
    float messageTimer = 0;
};

}  // namespace vandrel
