/*
 * Takes the level from state to state and looks after the home bases. ChangeLevelState is the one
 * place where the state moves: the intro leads to Building, BuildingCompleted starts the waves,
 * and their end leads to AllEnemiesSpawned. From there the level is won once no enemies are left,
 * while the loss of the last base loses it.
 */
#include "game/levels/towerdefense/flow/level_manager.h"

#include "engine/device/log.h"

namespace vandrel::TowerDefense {

void PlayerHomeBase::OnStart() {
    // Raised only for damage that was let through, so a refused hit shows and sounds nothing.
    configuration.damaged.Connect(this, [this](const HealthChangeInfo&) {
        if (attackPfx) attackPfx->Play();
        if (attackSound) attackSound->PlayRandomClip();
    });
}

void PlayerHomeBase::OnTriggerEnter(Collider& other) {
    const HomeBaseAttacker* attacker = other.Owner().Get<HomeBaseAttacker>();
    if (!attacker) return;
    agentsInside.push_back(attacker->GetAgent().Id());
    // Covers an agent that dies or is withdrawn while inside, so its id does not have to wait for
    // OnTriggerExit.
    attacker->GetAgent().removed.Connect(this, &PlayerHomeBase::RemoveTarget);
    if (chargePfx) chargePfx->Play();
    if (chargeSound) chargeSound->PlayRandomClip();
}

void PlayerHomeBase::OnTriggerExit(Collider& other) {
    if (const HomeBaseAttacker* attacker = other.Owner().Get<HomeBaseAttacker>()) RemoveTarget(attacker->GetAgent());
}

// Reached from the trigger and from the agent's own signal. The charge effect stops only when the
// last agent inside has gone.
void PlayerHomeBase::RemoveTarget(DamageableBehaviour& agent) {
    agent.removed.Disconnect(this);
    std::erase(agentsInside, agent.Id());
    if (agentsInside.empty() && chargePfx) chargePfx->Stop();
}

void LevelManager::OnWake() {
    Singleton::OnWake();
    waveManager = Owner().Get<WaveManager>();
    waveManager->spawningCompleted.Connect(this, [this] { ChangeLevelState(LevelState::AllEnemiesSpawned); });
    currency.AddCurrency(startingCurrency);
    currencyGainer.Initialize(currency);
    numberOfHomeBasesLeft = static_cast<int>(homeBases.size());
    for (PlayerHomeBase* base : homeBases) base->died.Connect(this, &LevelManager::OnHomeBaseDestroyed);
    if (intro) {
        intro->introCompleted.Connect(this, &LevelManager::IntroCompleted);
    } else {
        // Comes last, because listeners to the state change may call BuildingCompleted at once,
        // and that needs waveManager and the connections above.
        IntroCompleted();
    }
}

void LevelManager::OnUpdate() {
    // Compares by the order in which LevelState is declared, so a new state must be put on the
    // right side of Building.
    if (alwaysGainCurrency || levelState > LevelState::Building) currencyGainer.Tick(Time::Delta());
}

float LevelManager::GetAllHomeBasesHealth() const {
    float health = 0;
    for (const PlayerHomeBase* base : homeBases) health += base->configuration.CurrentHealth();
    return health;
}

void LevelManager::DecrementNumberOfEnemies() {
    numberOfEnemiesChanged.Emit(--numberOfEnemies);
    if (numberOfEnemies < 0) {
        Log::Warning("[LEVEL] There should never be a negative number of enemies. Something broke!");
        // WinIfCleared tests for exactly zero, so a count left below it would keep the level from
        // being won.
        numberOfEnemies = 0;
    }
    WinIfCleared();
}

void LevelManager::IntroCompleted() { ChangeLevelState(LevelState::Building); }

void LevelManager::OnHomeBaseDestroyed() {
    --numberOfHomeBasesLeft;
    homeBaseDestroyed.Emit();
    if (numberOfHomeBasesLeft == 0) ChangeLevelState(LevelState::Lose);
}

// Asked both when an enemy goes and when spawning ends, as either may come last. An empty field
// between waves does not win.
void LevelManager::WinIfCleared() {
    if (numberOfEnemies == 0 && levelState == LevelState::AllEnemiesSpawned) ChangeLevelState(LevelState::Win);
}

void LevelManager::ChangeLevelState(LevelState newState) {
    if (newState == levelState || IsGameOver()) return;
    // The new state is stored before the signal goes out, so listeners that call State() already
    // see it, and a change they make themselves starts from there.
    levelStateChanged.Emit(std::exchange(levelState, newState), newState);
    switch (newState) {
        case LevelState::SpawningEnemies: return waveManager->StartWaves();
        case LevelState::AllEnemiesSpawned: return WinIfCleared();
        case LevelState::Lose: return levelFailed.Emit();
        case LevelState::Win: return levelCompleted.Emit();
        default: return;
    }
}

}  // namespace vandrel::TowerDefense
