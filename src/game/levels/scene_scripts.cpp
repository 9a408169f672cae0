/*
 * Gives scenes a few independent behaviours, of which the spawner alone keeps a running count: it
 * tries for one enemy at the start and one more for each death reported.
 */
#include "game/levels/scene_scripts.h"

#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/wallet.h"

namespace vandrel {

void SpawnPlayer::OnStart() {
    const int selected = Preferences::GetInt("SelectedPlayer");
    for (int i = 0; i < std::ssize(player); ++i) {
        if (player[i]) player[i]->SetActive(i == selected);
    }
}

void WaterSplash::OnTriggerEnter(Collider& other) {
    if (!SplashPar) return;
    // Anything on another layer still shows the splash, but where it last stood.
    if (other.Owner().Layer() == Layers::kAnimal) SplashPar->SetPosition(other.Position());
    SplashPar->SetActive(true);
}

void WelcomeBackRewards::OnStart() {
    const Wallet::Transaction together;
    // One draw drives both payments: a luck of 10 makes the amounts 15 and 50.
    const int luck = 1 + Random().Below(99);
    Wallet::Pay(0, luck + 5);
    Wallet::Pay(4 * luck + 10);
}

void EnemySpawner::OnStart() {
    if (!mainCamera && Camera::Main()) mainCamera = Camera::Main()->Owner();
    TrySpawn();
}

void EnemySpawner::OnEnemyDeath() {
    // Any Enemy that finds this spawner reports its end, even one not spawned here, so the count
    // is kept from going below zero.
    currentEnemies = std::max(currentEnemies - 1, 0);
    TrySpawn();
}

void EnemySpawner::TrySpawn() {
    if (isShuttingDown || !enemyTemplate || currentEnemies >= maxEnemies) return;
    for (int attempt = 0; attempt < maxSpawnAttempts; ++attempt) {
        const Vec3 point = Position() + OnCircle(Random().Between(0, 360), spawnRadius);
        if (!IsOutOfSight(point)) continue;
        enemyTemplate->Clone(point, Owner().Rotation());
        ++currentEnemies;
        return;
    }
}

bool EnemySpawner::IsOutOfSight(Vec3 point) const {
    // Measures sideways from the line along the camera's view, so depth does not count: 30 metres
    // ahead but 4 aside is 4, too near for a distance of 10.
    return !mainCamera || Length(ProjectOnPlane(point - mainCamera->Position(), mainCamera->Forward())) > spawnDistance;
}

}  // namespace vandrel
