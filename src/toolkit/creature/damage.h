#pragma once

#include <vector>

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Lets the creature on its object be hurt, while it is enabled.
class DamageReceiver : public Component {
public:
    /// The receivers of living creatures that `attacker` may hurt; with no attacker, all of them.
    static std::vector<DamageReceiver*> OpenTo(const Creature* attacker);

    float multiplier = 1;
    /// With the health lost and the attacker, who may be gone.
    Signal<float, Creature*> damaged;

    Creature& Victim() const { return *Owner().Get<Creature>(); }
    /// Takes amount × `multiplier` from the health, unless it is immune.
    void Receive(float amount, Creature* attacker, Vec3 source);
};

/// Something that hurts, while it is enabled.
class DamageDealer : public Component {
public:
    float value = 10;
    /// Where it hurt a creature.
    Signal<Vec3> landed;

protected:
    void Deal(DamageReceiver& receiver, Creature* attacker, Vec3 source);
};

/// Hurts those within reach of its object when its creature bites, each once a bite. Its object stands at the jaws
/// of a head that looks along the heading; the reach turns with the creature's aim, as the head does.
class MeleeDealer : public DamageDealer {
public:
    float reach = 3;  ///< Metres, before scaling.

    /// Whether a bite would hurt `victim` once the head has turned towards it as far as it goes.
    bool CanReach(const Creature& victim) const;

private:
    void OnWake() override;
    void OnUpdate() override;
    /// The model's, which pitches and banks.
    Quat BodyRotation() const;
    /// Where the jaws are with the head turned by `aim`, in degrees from the heading: (pitch, yaw).
    Vec3 JawsAt(Vec2 aim) const;
    bool Reaches(Vec3 jaws, const Creature& victim) const;

    Ref<Creature> creature;
    std::vector<EntityId> bitten;
};

}  // namespace vandrel
