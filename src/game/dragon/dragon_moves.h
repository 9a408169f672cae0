#pragma once

#include <array>
#include <vector>

#include "game/dragon/dragon_combat.h"

namespace vandrel {

/// The special moves: a tail swipe on the ground and a gust in flight, on one button, and the dive bomb that ends a
/// fast dive. It also widens the camera for a distant target. Only the combo scales their damage.
class DragonMoves : public Component {
public:
    /// After the dragon has moved.
    static constexpr int kOrder = Creature::kOrder + 1;

    /// The living enemies whose bodies reach into a sphere.
    static std::vector<Creature*> EnemiesNear(Vec3 center, float radius);
    /// Takes health directly, scaled by the combo and by the victim's own multiplier.
    static void Hit(Creature& victim, float damage, Vec3 source);

    float cooldown = 6;  ///< Seconds.
    float tailRadius = 9;
    float tailDamage = 28;
    float gustRange = 30;
    float gustAngle = 50;  ///< Half the cone, in degrees.
    float gustDamage = 20;
    float diveBombRadius = 14;
    float diveBombDamage = 40;
    /// Metres per second above which a steep descent charges the dive bomb.
    float diveBombSpeed = 28;

    void Init(Creature& dragon, TouchButton* tailButton, DragonCombat& owner);
    /// The swipe or the gust. False during the cooldown, and when she is dead.
    bool Use();

    bool Flying() const { return player && player->IsFlying(); }
    int TailSwipes() const { return tailSwipes; }
    int Gusts() const { return gusts; }
    int DiveBombs() const { return diveBombs; }

private:
    void OnUpdate() override;
    void OnDisable() override;

    Routine TailSwipe();
    Routine Gust();
    Routine GustRings(Vec3 center, Vec3 direction);
    void UpdateDiveBomb(float seconds);
    void DiveBomb();
    /// Hits and pushes the enemies near a point, and counts them.
    static int Blast(Vec3 center, float radius, float damage, float push);
    void Frame(float amount);
    void UpdateFraming(float seconds);

    Ref<Creature> player;
    Ref<DragonCombat> combat;
    Ref<TouchButton> button;
    Ref<OrbitCamera> freeLook;
    std::array<OrbitCamera::Orbit, 3> baseOrbits{};
    Vec3 lastPos{};
    float timer = 0;
    float diveBombTimer = 0;
    float fastDiveTime = 0;
    float framing = 0;
    int tailSwipes = 0;
    int gusts = 0;
    int diveBombs = 0;
};

}  // namespace vandrel
