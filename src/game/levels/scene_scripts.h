#pragma once

#include <vector>

#include "engine/scene/scene.h"

// Small components that do one job each for whichever scene places them.
namespace vandrel {

/// Shows the player model that the preference "SelectedPlayer" names, and hides the others.
class SpawnPlayer : public Component {
public:
    std::vector<Ref<Object>> player;

private:
    void OnStart() override;
};

/// Shows a splash when something enters its trigger, where a creature did.
class WaterSplash : public Component {
public:
    Ref<Object> SplashPar;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Pays a random gift every time it starts.
class WelcomeBackRewards : public Component {
    void OnStart() override;
};

/// Spawns an enemy out of the camera's line of sight, and another for each one that is destroyed.
class EnemySpawner : public Component {
public:
    Ref<Object> enemyTemplate;
    /// The main camera's object, unless it is set.
    Ref<Object> mainCamera;
    int maxEnemies = 10;
    float spawnDistance = 10;  ///< Metres from the line of sight.
    float spawnRadius = 10;
    int maxSpawnAttempts = 15;

    void OnEnemyDeath();

private:
    void OnStart() override;
    void OnDisable() override { isShuttingDown = true; }
    void OnQuit() override { isShuttingDown = true; }

    void TrySpawn();
    bool IsOutOfSight(Vec3 point) const;

    int currentEnemies = 0;
    bool isShuttingDown = false;
};

/// Tells the scene's spawner of its end.
class Enemy : public Component {
    void OnStart() override { spawner = Find<EnemySpawner>(); }
    void OnDestroy() override {
        if (spawner) spawner->OnEnemyDeath();
    }

    Ref<EnemySpawner> spawner;
};

}  // namespace vandrel
