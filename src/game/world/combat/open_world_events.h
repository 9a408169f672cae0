#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "game/world/combat/combat_steps.h"
#include "game/world/open_world_day_cycle.h"

namespace vandrel {

/// Starts a timed event ahead of the player every few minutes. Each kind has a file of its own under events/.
/// Times are seconds of game time.
class OpenWorldEvents : public Component {
public:
    enum class Kind { EggThief, MeteorShower, LightningStorm };

    /// A storm has the last word on the sun.
    static constexpr int kOrder = OpenWorldDayCycle::kOrder + 1;

    Ref<Object> thiefTemplate;
    Ref<Object> eggTemplate;
    /// The meteor stone.
    Ref<Object> orbTemplate;
    Material ringMaterial;

    float firstEventAfter = 120;
    Range eventEvery{180, 300};
    float thiefTime = 90;
    /// A factor on its flying speeds.
    float thiefSpeed = 0.8f;
    int thiefCoins = 250;
    int thiefGems = 4;
    int meteors = 10;
    float meteorTime = 60;
    int coinsPerMeteor = 35;
    int meteorAllGems = 2;
    int stormRings = 6;
    float stormTime = 75;
    int coinsPerRing = 30;
    int stormGems = 3;

    std::optional<Kind> Running() const { return running; }
    bool Busy() const { return running.has_value(); }
    /// Successes since the scene started.
    int EventsDone() const { return eventsDone; }
    float TimeLeft() const { return timeLeft; }
    Creature* Thief() const { return thief; }
    /// A collected stone's entry is null.
    const std::vector<Ref<Object>>& Stones() const { return stones; }
    int StonesLeft() const { return static_cast<int>(stones.size()) - stonesTaken; }
    /// The rings' centres.
    const std::vector<Vec3>& StormRings() const { return ringPoints; }
    int RingsPassed() const { return ringsPassed; }

    /// In place of a running one. An event that lacks its template ends at once, unannounced and unpaid.
    void StartEvent(Kind kind);

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    /// A trail that wanders over the land, and turns back at its edge. Lengths are metres.
    struct Trail {
        int stops = 0;
        float maxTurn = 0;  ///< Degrees, at each stop.
        float stride = 0;
        float edgeMargin = 0;
        float height = 0;  ///< Above the ground.
    };

    Routine Begin();
    Vec3 Ahead(float distance, float side) const;
    float Ground(Vec3 point) const;
    std::vector<Vec3> LayTrail(Vec3 from, Vec3 direction, const Trail& trail) const;
    /// Adds the seconds left.
    void ShowLine(const std::string& progress) const;
    void Reward(int coins, int gems, const std::string& text);
    void EndEvent(const std::string& banner = {});

    // Each Start says whether there is anything to play.
    bool StartThief();
    void UpdateThief();

    bool StartMeteors();
    void UpdateMeteors();

    bool StartStorm();
    void ColorRings() const;
    void FlashSun();
    void UpdateStorm();

    TerrainList terrains;
    Ref<Creature> player;
    Ref<TextLabel> line;
    float timer = 0;
    std::optional<Kind> running;
    float timeLeft = 0;
    int eventsDone = 0;
    /// Removed when the event ends.
    std::vector<Ref<Object>> spawned;

    Ref<Creature> thief;

    std::vector<Ref<Object>> stones;
    std::vector<Vec3> stoneTargets;
    int stonesTaken = 0;

    std::vector<Vec3> ringPoints;
    std::vector<Ref<LineRenderer>> rings;
    int ringsPassed = 0;
    Ref<Light> sun;
    float sunBase = 0;
    /// A factor on that.
    float sunLevel = 1;
    float flashTimer = 0;
};

}  // namespace vandrel
