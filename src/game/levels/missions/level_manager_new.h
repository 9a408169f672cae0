#pragma once

#include "game/core/singleton.h"
#include "game/levels/currency.h"

namespace vandrel {

enum class MyLevelState { Intro, Building, SpawningEnemies, AllEnemiesSpawned, Lose, Win };

/// The phase of a level scene. The scene calls Win and Lose, and the first of those results is final.
class LevelManagerNew : public Singleton<LevelManagerNew> {
public:
    /// For a game that runs inside the level: it has begun, and it is about to be won or lost.
    static Signal<>& Started();
    static Signal<>& Ending();

    int startingCurrency = 0;

    Signal<> levelCompleted;
    Signal<> levelFailed;
    /// With the old phase and the new.
    Signal<MyLevelState, MyLevelState> levelStateChanged;
    Signal<int> numberOfEnemiesChanged;

    MyLevelState LevelState() const { return levelState; }
    bool IsGameOver() const { return levelState == MyLevelState::Lose || levelState == MyLevelState::Win; }
    int NumberOfEnemies() const { return numberOfEnemies; }
    Currency& LevelCurrency() { return currency; }

    void Win() { End(MyLevelState::Win); }
    void Lose() { End(MyLevelState::Lose); }
    void IntroCompleted() { ChangeLevelState(MyLevelState::Building); }
    void BuildingCompleted() { ChangeLevelState(MyLevelState::SpawningEnemies); }
    void OnSpawningCompleted() { ChangeLevelState(MyLevelState::AllEnemiesSpawned); }

    void IncrementNumberOfEnemies() { numberOfEnemiesChanged.Emit(++numberOfEnemies); }
    /// The count starts at 1, and the level is won when it runs out.
    void DecrementNumberOfEnemies();

private:
    void OnWake() override;
    void OnStart() override;
    void End(MyLevelState result);
    void ChangeLevelState(MyLevelState newState);

    MyLevelState levelState = MyLevelState::Intro;
    int numberOfEnemies = 1;
    Currency currency;
};

}  // namespace vandrel
