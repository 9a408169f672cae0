#pragma once

#include <map>

#include "engine/render/renderers.h"
#include "game/levels/missions/mission_rules.h"
#include "game/levels/missions/thing_monitor.h"
#include "game/world/objective_marker.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Makes a mission of a level scene's checkpoints, and runs it. The scene's LevelManagerNew decides when it is won or
/// lost. In a scene without a monitor, a player or a checkpoint it removes itself.
class MissionDirector : public Component {
public:
    using Kind = MissionRules::Kind;

    /// The start-up hook: gives every level scene a director and an intro.
    static void Boot();
    /// Null outside a mission.
    static MissionDirector* Active() { return active; }
    /// Seconds; 0 for a mission that was never won.
    static float BestTime(int missionId);

    /// Missing, inactive or dead.
    static bool Down(const Creature* creature) { return IsDead(creature) || !creature->Owner().IsActiveInTree(); }
    /// Multiplies an enemy's maximum health, which it refills, and the damage that it deals.
    static void Scale(Creature& enemy, float healthFactor, float damageFactor);

    Kind MissionKind() const { return kind; }
    const MissionRules::KindTexts& Texts() const { return MissionRules::TextsOf(kind); }
    /// The gold time in seconds; 0 until the mission is set up.
    int Par() const { return par; }
    float Elapsed() const { return elapsed; }
    bool IsFinished() const { return finished; }

    const std::vector<Ref<Thing>>& Route() const { return route; }
    /// Null before the set-up and after the last one.
    Thing* NextCheckpoint() const { return next < RouteLength() ? route[next].Get() : nullptr; }
    /// The living guard or guardian that keeps the next checkpoint shut, if one has appeared.
    Creature* Keeper() const;

    bool BonusMet() const;
    /// One for finishing, one for the gold time and one for the bonus.
    int StarsEarned() const { return 1 + (elapsed <= par) + BonusMet(); }

private:
    /// A guard or the guardian. It is down only once it has appeared and fallen.
    struct Sentry {
        Ref<Creature> creature;
        bool spawned = false;
        bool IsDown() const { return spawned && Down(creature); }
    };

    void OnWake() override { active = this; }
    void OnStart() override { Run(SetUp()); }
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Setting up: mission_director.cpp.
    Routine SetUp();
    void BuildRoute();
    void FindTemplate();
    void SetTimes();
    void StrengthenEnemies() const;
    void PrepareKind();
    void CreateLines();
    void RememberOldStars();

    // The run: mission_run.cpp.
    int RouteLength() const { return static_cast<int>(route.size()); }
    bool IsLocked(int index) const { return locked.contains(index); }
    void ShowCheckpoint(int index, bool isNext);
    void PlaceBeam(Vec3 at, bool isLocked);
    void PointAtNext();
    void Unlock(int index);
    void Advance();
    void WriteLines() const;
    std::string BonusProgress() const;
    void OnWin();
    void OnLose();
    bool Finish();
    void Report(std::string_view what, std::optional<float> value = {}) const;

    // What each kind adds: mission_fights.cpp and mission_hazards.cpp.
    Creature* SpawnRaider(Vec3 at, const std::string& name);
    void SpringAmbush();
    void UpdateGates();
    void UpdateGuardian();
    void SpawnGuardian(Vec3 checkpoint);
    void WriteBossLine() const;
    void UpdateStorm();
    Routine FireRain();
    std::vector<Vec3> PickFireSpots() const;
    void Burn();
    void UpdateCanyon();

    static constexpr std::string_view kBestTimePrefix = "Mission_Best_";
    static inline Ref<MissionDirector> active;

    Kind kind = Kind::Race;
    int chapter = 1;
    int missionId = 1;
    int par = 0;
    float elapsed = 0;
    bool finished = false;

    Ref<ThingMonitor> monitor;
    std::vector<Ref<Thing>> route;
    int next = 0;
    /// Positions in the route that a guard or the guardian still keeps shut.
    std::set<int> locked;
    /// Whether each child of a checkpoint was active as the scene made it.
    std::map<EntityId, bool> childDesign;
    Ref<LineRenderer> beam;
    /// Points at the next checkpoint, and from the screen's edge while that is out of sight.
    ObjectiveMarker marker;

    Ref<Creature> player;
    float lastHp = 0;
    float damageTaken = 0;

    Ref<Object> enemyTemplate;
    float templateHealth = 100;
    std::set<int> ambushAt;
    std::vector<Ref<Creature>> raiders;
    int raidersSpawned = 0;
    int raidersKilled = 0;
    /// Of the next checkpoint.
    Sentry gateGuard;
    Sentry boss;
    float bossMax = 1;

    int stormHits = 0;
    float stormTimer = 6;
    bool flewTooHigh = false;
    float ceilingWarn = 0;
    float canyonPenalty = 0;

    Ref<TextLabel> line, bonusLine, bossLine;
    /// The scene's star counter, which the mission's own star rule replaces.
    std::vector<Ref<Object>> oldStars;
};

}  // namespace vandrel
