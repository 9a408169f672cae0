#pragma once

#include <vector>

#include "game/ui/open_world_sfx.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The feedback hub of the player's rig. It completes the rig, turns hits, kills and dive boosts into pulses, shakes
/// and experience, and shakes the main camera.
class GameFeel : public Component {
public:
    /// After the camera has taken its place.
    static constexpr int kOrder = 350;

    /// A start-up hook: from then on cues and level-ups are felt, in every scene.
    static void Boot();
    static void OnSound(OpenWorldSfx::Sound sound);

    /// Metres within which an enemy's loss of health counts as the player's doing.
    float enemyRange = 90;
    int xpPerKill = 25;

    std::size_t WatchedEnemyCount() const { return enemies.size(); }

private:
    struct WatchedEnemy {
        Ref<Creature> creature;
        /// At the last poll.
        float health;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool TrackPlayer();
    void FeelOwnWounds();
    void FeelDiveBoosts();
    void RefreshEnemies();
    void PollEnemies();
    void ReportHit(Creature& enemy, float healthBefore);
    bool AnyEnemyLeftNearby() const;
    void TakeShakeBack();

    Ref<Creature> player;
    float lastHealth = 0;
    int diveBoosts = 0;
    std::vector<WatchedEnemy> enemies;
    float refreshTimer = 0;
    float pollTimer = 0;
    /// Where the camera stood before the last shake, and after it.
    Vec3 steadyPosition{};
    Vec3 shakenPosition = kNowhere;
};

}  // namespace vandrel
