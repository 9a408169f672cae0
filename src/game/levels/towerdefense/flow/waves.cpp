/*
 * Spawns enemies on timers and links the waves into a chain. A Wave works through its instructions
 * with one repeating timer, reset to the delay of the next enemy; WaveManager listens to the
 * current wave's waveCompleted to start the following one, and raises spawningCompleted after the
 * last.
 */
#include "game/levels/towerdefense/flow/waves.h"

#include "engine/device/log.h"
#include "game/levels/list_extensions.h"
#include "game/levels/poolable.h"

namespace vandrel::TowerDefense {

Agent* Wave::SpawnAgent(const AgentConfiguration& configuration, Node& node) {
    if (!configuration.agentTemplate) return nullptr;
    Agent* agent = Poolable::TryGetPoolable<Agent>(configuration.agentTemplate->Owner());
    agent->Owner().SetPose(node.GetRandomPointInNodeArea(), node.Owner().Rotation());
    agent->Initialize();
    agent->SetNode(&node);
    return agent;
}

void Wave::Init() {
    if (spawnInstructions.empty()) {
        Log::Warning("[LEVEL] Empty Wave");
        return waveCompleted.Emit();
    }
    if (!spawnTimer) spawnTimer.emplace(spawnInstructions.front().delayToSpawn, [this] { SpawnCurrent(); });
    StartTimer(*spawnTimer);
}

float Wave::Progress() const {
    // With four instructions and currentIndex at 1 this is 0.25; without the cast the integer
    // division would give 0.
    return spawnInstructions.empty() ? 0 : static_cast<float>(currentIndex) / spawnInstructions.size();
}

// Enemies without a delay of their own come in the same tick as the one before. With delays of 2,
// 0 and 3, two appear after 2 s and the third 3 s later.
void Wave::SpawnCurrent() {
    do {
        const SpawnInstruction& instruction = spawnInstructions[currentIndex];
        SpawnAgent(instruction.agentConfiguration, *instruction.startingNode);
        if (!IListExtensions::Next(spawnInstructions, currentIndex)) {
            StopTimer(*spawnTimer);
            return OnAllSpawned();
        }
    } while (spawnInstructions[currentIndex].delayToSpawn <= 0);
    spawnTimer->SetTime(spawnInstructions[currentIndex].delayToSpawn);
}

void TimedWave::Init() {
    Wave::Init();
    // Wave::Init has already completed an empty wave, and the timer would complete it a second
    // time.
    if (spawnInstructions.empty()) return;
    // Running out does not stop the spawn timer, so enemies still due keep coming during the next
    // wave.
    if (!waveTimer) waveTimer.emplace(timeToNextWave, [this] { waveCompleted.Emit(); });
    StartTimer(*waveTimer);
}

void WaveManager::OnWake() {
    if (startWavesOnAwake) StartWaves();
}

void WaveManager::StartWaves() {
    if (!waves.empty()) return InitCurrentWave();
    Log::Warning("[LEVEL] No Waves on wave manager. Calling spawningCompleted");
    // Lets a level without waves move on instead of waiting for enemies.
    spawningCompleted.Emit();
}

void WaveManager::InitCurrentWave() {
    Wave& wave = *waves[currentIndex];
    // Connected before Init, because an empty wave completes inside it and the chain would
    // otherwise end there.
    wave.waveCompleted.Connect(this, &WaveManager::NextWave);
    wave.Init();
    waveChanged.Emit();
}

void WaveManager::NextWave() {
    waves[currentIndex]->waveCompleted.Disconnect(this);
    IListExtensions::Next(waves, currentIndex) ? InitCurrentWave() : spawningCompleted.Emit();
}

}  // namespace vandrel::TowerDefense
