/*
 * Burns whatever stands in a cone for as long as the creature's breath strikes. Each late update
 * switches the flame on or off, turns it after the aim and counts down to the next tick, at which
 * Scorch deals the damage.
 */
#include "toolkit/creature/fire_breath.h"

namespace vandrel {
namespace {

constexpr float kSweepRate = 12;

}  // namespace

void FireBreath::OnWake() { creature = Owner().GetAbove<Creature>(); }

void FireBreath::OnLateUpdate() {
    const bool wasBurning = burning;
    SetBurning(creature && creature->IsStriking(Gesture::Breath));
    if (!burning) return;

    const Quat aim = LookRotation(creature->AimFrom(Position()));
    // The first burning frame snaps to the aim, as the old rotation is left from an earlier
    // breath.
    Owner().SetRotation(wasBurning ? Slerp(Owner().Rotation(), aim, Damping(kSweepRate, Time::Delta())) : aim);
    untilTick -= Time::Delta();
    if (untilTick > 0) return;
    // Adding instead of assigning carries the overshoot over, so the average rate holds at uneven
    // frame times.
    untilTick += tickSeconds;
    Scorch();
}

void FireBreath::SetBurning(bool on) {
    if (std::exchange(burning, on) == on) return;
    // Zero makes the first burning frame scorch at once.
    untilTick = 0;
    if (glow) glow->SetActive(on);
    for (ParticleSystem* system : particles) {
        if (system) on ? system->Play() : system->Stop();
    }
}

void FireBreath::Scorch() {
    const Vec3 mouth = Position();
    const Vec3 tip = mouth + Owner().Forward() * range;
    for (DamageReceiver* receiver : DamageReceiver::OpenTo(creature)) {
        const Creature& victim = receiver->Victim();
        const Vec3 onAxis = ClosestOnSegment(victim.Center(), mouth, tip);
        // At 13 degrees the cone is about 2.3 metres wide to each side 10 metres out. Beyond the
        // tip only the victim's own radius counts, or the cone would bulge past its range.
        const float width = onAxis == tip ? 0 : Distance(mouth, onAxis) * std::tan(Radians(halfAngle));
        if (Distance(onAxis, victim.Center()) <= width + victim.Radius()) Deal(*receiver, creature, mouth);
    }
}

}  // namespace vandrel
