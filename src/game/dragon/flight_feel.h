#pragma once

#include <vector>

#include "engine/render/renderers.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

/// The sensations of flight, for whichever dragon is the player: wing trails, a banking camera, dust on take-off and
/// landing, and a storm's wind and lightning.
class FlightFeel : public Component {
public:
    /// After the creature has moved.
    static constexpr int kOrder = Creature::kOrder + 10;

    /// Metres per second above which the trails show.
    float trailSpeed = 22;
    float maxBank = 10;  ///< Degrees.
    /// Degrees of roll for each degree per second of turning.
    float bankPerDegree = 0.07f;
    float stormWind = 4;  ///< Metres per second.
    /// Metres above the ground from which lightning can strike.
    float lightningHeight = 50;
    float lightningDamage = 15;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void SetUp();
    void UpdateTrails(float seconds);
    void Bank(float seconds);
    void FeelTakeOffAndLanding(float seconds);
    void DriftInStorm(float seconds);
    void OnLightning();

    Ref<Creature> player;
    std::vector<Ref<TrailRenderer>> trails;
    Ref<OrbitCamera> freeLook;
    float dutch = 0;
    float lastYaw = 0;
    Vec3 lastPos{};
    /// For how long her flying has differed from `wasFlying`.
    float groundTimer = 0;
    bool wasFlying = false;
};

}  // namespace vandrel
