#pragma once

#include "game/levels/towerdefense/agents/agent.h"

namespace vandrel::TowerDefense {

struct SpawnInstruction {
    AgentConfiguration agentConfiguration;
    /// Seconds after the one before.
    float delayToSpawn = 0;
    Ref<Node> startingNode;
};

/// Spawns enemies one after another, and is complete with the last.
class Wave : public TimedBehaviour {
public:
    std::vector<SpawnInstruction> spawnInstructions;
    Signal<> waveCompleted;

    /// Brings one enemy into play at a node. Null for a configuration without a template.
    static Agent* SpawnAgent(const AgentConfiguration& configuration, Node& node);

    virtual void Init();
    /// 0..1.
    virtual float Progress() const;

private:
    void SpawnCurrent();
    virtual void OnAllSpawned() { waveCompleted.Emit(); }

    int currentIndex = 0;
    std::optional<RepeatingTimer> spawnTimer;
};

/// Complete when its time is up, whether it has finished spawning or not.
class TimedWave : public Wave {
public:
    float timeToNextWave = 10;

    void Init() override;
    float Progress() const override { return waveTimer ? waveTimer->NormalizedProgress() : 0; }

private:
    void OnAllSpawned() override {}

    std::optional<Timer> waveTimer;
};

/// Starts each wave when the one before is complete.
class WaveManager : public Component {
public:
    std::vector<Ref<Wave>> waves;
    bool startWavesOnAwake = false;
    Signal<> waveChanged, spawningCompleted;

    void StartWaves();
    /// From 1.
    int WaveNumber() const { return currentIndex + 1; }
    int TotalWaves() const { return static_cast<int>(waves.size()); }
    float WaveProgress() const { return currentIndex < TotalWaves() ? waves[currentIndex]->Progress() : 0; }

private:
    void OnWake() override;
    void InitCurrentWave();
    void NextWave();

    int currentIndex = 0;
};

}  // namespace vandrel::TowerDefense
