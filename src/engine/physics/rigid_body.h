#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace vandrel {

/// Makes the colliders on and below its object a moving thing. Unless it is kinematic it falls, sweeps along its
/// velocity at each fixed step, and slides or bounces off what it meets, as the largest sphere inside its first solid
/// collider. Its fields are read live.
class RigidBody : public Component {
public:
    /// Moved by other code only; it still sets triggers off.
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0;        ///< Share of speed lost per second.
    float bounciness = 0;  ///< 0..1.
    float friction = 0.6f;
    LayerMask collidesWith = kAllLayers;
    /// Passed through, whatever their layer.
    std::vector<Ref<Collider>> ignoredColliders;
    Vec3 velocity{};
    Vec3 angularVelocity{};  ///< Degrees per second about each world axis.

    /// Physics::Step calls this.
    void Simulate(float seconds);

private:
    void OnWake() override;
    /// Its colliders become still ones.
    void OnDestroy() override;
    void Travel(Vec3 way);
    void Rebound(Vec3 normal);
};

}  // namespace vandrel
