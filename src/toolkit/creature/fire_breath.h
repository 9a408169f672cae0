#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "toolkit/creature/damage.h"

namespace vandrel {

/// A cone of fire along its object's forward, which it aims while the creature above it breathes.
/// Its `value` is dealt to everyone in the cone once a tick.
class FireBreath : public DamageDealer {
public:
    /// After the animators, which move the head that it hangs from.
    static constexpr int kOrder = 200;

    float range = 28;      ///< Metres.
    float halfAngle = 13;  ///< Degrees.
    float tickSeconds = 0.2f;
    /// Playing only while it burns. The first is the flame itself.
    std::vector<Ref<ParticleSystem>> particles;
    /// Active only while it burns, such as a light.
    Ref<Object> glow;

    bool IsBurning() const { return burning; }

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override { SetBurning(false); }

    void SetBurning(bool on);
    void Scorch();

    Ref<Creature> creature;
    float untilTick = 0;
    bool burning = false;
};

}  // namespace vandrel
