/*
 * Carries harm from a dealer to a creature's health. OpenTo lists the receivers that may be hurt,
 * the dealer picks among them by its own geometry, and Deal passes its value to Receive before it
 * reports the wound. A bite strikes over several updates, so the melee dealer tests its reach in
 * each of them and remembers whom it has bitten.
 */
#include "toolkit/creature/damage.h"

#include <algorithm>

namespace vandrel {

std::vector<DamageReceiver*> DamageReceiver::OpenTo(const Creature* attacker) {
    std::vector<DamageReceiver*> open = FindAll<DamageReceiver>();
    std::erase_if(open, [attacker](const DamageReceiver* receiver) {
        const Creature& victim = receiver->Victim();
        return !receiver->IsEnabled() || victim.IsInDeathState() || (attacker && !attacker->CanHurt(victim));
    });
    return open;
}

void DamageReceiver::Receive(float amount, Creature* attacker, Vec3 source) {
    Creature& victim = Victim();
    // Immunity ends the hit here, with no loss, no flinch and no `damaged`.
    if (victim.health.IsImmune()) return;
    const float loss = amount * multiplier;
    victim.health.Add(-loss);
    victim.Flinch(source);
    // The loss is reported unclamped: 10 × 2 against a health of 5 emits 20.
    damaged.Emit(loss, attacker);
}

void DamageDealer::Deal(DamageReceiver& receiver, Creature* attacker, Vec3 source) {
    const Creature& victim = receiver.Victim();
    // The point of the victim's sphere that faces the source, or the source itself when it lies
    // inside.
    const Vec3 wound = MoveTowards(victim.Center(), source, victim.Radius());
    receiver.Receive(value, attacker, source);
    landed.Emit(wound);
}

void MeleeDealer::OnWake() { creature = Owner().GetAbove<Creature>(); }

Quat MeleeDealer::BodyRotation() const {
    return creature->rotator ? creature->rotator->Rotation() : creature->Owner().Rotation();
}

Vec3 MeleeDealer::JawsAt(Vec2 aim) const {
    const Quat body = BodyRotation();
    // The offset from centre to jaws is taken into the body's frame, turned there and brought
    // back, so the aim stays relative to a banked body.
    return creature->Center() + body * Euler(aim.x, aim.y) * Inverse(body) * (Position() - creature->Center());
}

bool MeleeDealer::Reaches(Vec3 jaws, const Creature& victim) const {
    // From the chest to the jaws, so that a foe who stands too close is bitten as well.
    const Vec3 nearest = ClosestOnSegment(victim.Center(), Lerp(creature->Center(), jaws, 0.5f), jaws);
    // With a reach of 3, a scale of 2 and a victim's radius of 1.5, this allows 7.5 metres.
    return Distance(nearest, victim.Center()) <= reach * Owner().Scale().y + victim.Radius();
}

bool MeleeDealer::CanReach(const Creature& victim) const {
    if (!creature) return false;
    const Vec3 towards = Inverse(BodyRotation()) * (victim.Center() - creature->Center());
    return Reaches(JawsAt(WithinHeadTurn({PitchOf(towards), YawOf(towards)})), victim);
}

void MeleeDealer::OnUpdate() {
    if (!creature || !creature->IsStriking(Gesture::Bite)) {
        // Forgetting them between strikes lets the next bite hurt the same creatures again.
        bitten.clear();
        return;
    }
    const Vec3 jaws = JawsAt(creature->Motion().aim);
    for (DamageReceiver* receiver : DamageReceiver::OpenTo(creature)) {
        if (!Reaches(jaws, receiver->Victim()) || std::ranges::count(bitten, receiver->Id()) > 0) continue;
        bitten.push_back(receiver->Id());
        Deal(*receiver, creature, creature->Center());
    }
}

}  // namespace vandrel
