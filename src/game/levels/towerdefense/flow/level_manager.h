#pragma once

#include "game/core/singleton.h"
#include "game/levels/towerdefense/flow/waves.h"
#include "game/levels/towerdefense/towers/tower.h"

namespace vandrel::TowerDefense {

enum class LevelState { Intro, Building, SpawningEnemies, AllEnemiesSpawned, Lose, Win };

constexpr bool IsFighting(LevelState state) {
    return state == LevelState::SpawningEnemies || state == LevelState::AllEnemiesSpawned;
}

/// Holds the level back until it is over.
class LevelIntro : public TimedBehaviour {
public:
    Signal<> introCompleted;
};

class TimedLevelIntro : public LevelIntro {
public:
    float time = 5;

private:
    void OnWake() override {
        StartTimer(timer.emplace(time, [this] { introCompleted.Emit(); }));
    }

    std::optional<Timer> timer;
};

/// What the player defends. The trigger on its object tells it when attackers are upon it.
class PlayerHomeBase : public DamageableBehaviour {
public:
    Ref<ParticleSystem> chargePfx, attackPfx;
    Ref<RandomAudioSource> chargeSound, attackSound;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void RemoveTarget(DamageableBehaviour& agent);

    std::vector<EntityId> agentsInside;
};

/// Runs a level from its intro to its result, with the WaveManager on its object. The first result is final.
class LevelManager : public Singleton<LevelManager> {
public:
    Ref<LevelIntro> intro;
    TowerLibrary towerLibrary;
    int startingCurrency = 0;
    CurrencyGainer currencyGainer;
    /// Otherwise the income begins with the first wave.
    bool alwaysGainCurrency = false;
    std::vector<Ref<PlayerHomeBase>> homeBases;
    /// What shells pass through as they set off.
    std::vector<Ref<Collider>> environmentColliders;

    Currency currency;
    Signal<> levelCompleted, levelFailed, homeBaseDestroyed;
    /// With the state before, and the new one.
    Signal<LevelState, LevelState> levelStateChanged;
    Signal<int> numberOfEnemiesChanged;

    LevelState State() const { return levelState; }
    bool IsGameOver() const { return levelState == LevelState::Lose || levelState == LevelState::Win; }
    WaveManager& Waves() const { return *waveManager; }
    int NumberOfEnemies() const { return numberOfEnemies; }
    float GetAllHomeBasesHealth() const;

    /// Starts the waves.
    void BuildingCompleted() { ChangeLevelState(LevelState::SpawningEnemies); }
    void IncrementNumberOfEnemies() { numberOfEnemiesChanged.Emit(++numberOfEnemies); }
    void DecrementNumberOfEnemies();

    void OnWake() override;
    void OnUpdate() override;

private:
    void IntroCompleted();
    void OnHomeBaseDestroyed();
    void ChangeLevelState(LevelState newState);
    void WinIfCleared();

    Ref<WaveManager> waveManager;
    LevelState levelState = LevelState::Intro;
    int numberOfEnemies = 0;
    int numberOfHomeBasesLeft = 0;
};

}  // namespace vandrel::TowerDefense
