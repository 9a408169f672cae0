#pragma once

#include <vector>

#include "game/dragon/status_look.h"
#include "toolkit/creature/fire_breath.h"

namespace vandrel {

/// Keeps the timed slow status of creatures, which also serves as a stun, and lays it on the enemies in the player's
/// ice breath. Slows never compound: the strongest holds until the last has run out. A slowed creature shows it.
class IceBreath : public Component {
public:
    /// Null in a scene without one, where nothing is slowed.
    static IceBreath* Instance() { return instance; }

    float range = 28;  ///< Metres.
    float angle = 35;  ///< Degrees either side of the breath.
    float slowTo = 0.55f;
    float slowSeconds = 3;

    void Slow(Creature& creature, float factor, float seconds);
    void Slow(Creature& creature) { Slow(creature, slowTo, slowSeconds); }
    bool Breathing() const { return breath && breath->IsBurning(); }

private:
    struct Slowed {
        Ref<Creature> animal;
        float until;
        float factor;
        Ref<StatusLook> look;
    };

    void OnWake() override { instance = this; }
    void OnUpdate() override;
    void OnDisable() override { Thaw(kInfinity); }

    void Thaw(float now);
    void ScanCone();

    static inline Ref<IceBreath> instance;
    std::vector<Slowed> slowed;
    Ref<FireBreath> breath;
    float scan = 0;
};

}  // namespace vandrel
