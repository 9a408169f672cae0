#pragma once

#include <optional>

#include "engine/gui/label.h"
#include "game/world/explore/ring.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {

/// A lap race against rival dragons round a fixed circuit. It ends with the player's finish, back at the menu.
class OpenWorldRaceMode : public Component {
public:
    static constexpr const char* BestKey = "RaceMode_Best";

    /// Rival i is made from template i, or from the last. Without any there are no rivals.
    std::vector<Ref<Object>> rivalTemplates;
    Material ringMaterial;
    int rivals = 3;
    int laps = 2;
    int ringsPerLap = 10;
    float courseRadius = 170;
    Range heightAboveGround{30, 60};
    float ringRadius = 14;
    /// Factors on the rivals' speed, and the coins for each place. The last entry serves for all beyond it.
    std::vector<float> rivalSpeed{1.05f, 0.95f, 0.85f};
    std::vector<int> placeCoins{1000, 500, 250, 100};
    int winGems = 4;
    std::string menuScene = "MainMenu";

    bool Started() const { return started; }
    bool Finished() const { return finished; }
    int TotalRings() const { return laps * ringsPerLap; }
    /// The player's; null until she is on the grid, and after her finish.
    const Ring* NextRing() const { return racers.empty() || finished ? nullptr : &RingAheadOf(racers.front()); }
    /// How many have crossed the line, the player included.
    int FinishedCount() const { return finishedCount; }

private:
    struct Racer {
        Ref<Creature> animal;
        int passed = 0;
        std::optional<float> finishTime;
    };

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void BuildCircuit();
    void PlaceOnGrid(Creature& creature, int slot) const;
    void SpawnRival(int index);

    void CountDown();
    void StartRace();
    void UpdateRace();
    bool PassesRing(const Racer& racer) const;
    const Ring& RingAheadOf(const Racer& racer) const { return rings[racer.passed % rings.size()]; }
    float ProgressOf(const Racer& racer) const;
    int PlayersPlace() const;
    void ColourRings() const;
    void FinishPlayer(int place);

    std::vector<Ring> rings;
    Ref<Object> firstWaypoint;
    /// The player first.
    std::vector<Racer> racers;
    Ref<TextLabel> hud;
    float raceTime = 0;
    float countdown = 4;
    int finishedCount = 0;
    bool started = false;
    bool finished = false;
};

}  // namespace vandrel
