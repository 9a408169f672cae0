#include "toolkit/creature/creature.h"
#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

/// The progress at which a held move stays.
constexpr float kHoldPoint = 0.5f;

// A thumb cannot aim finely, so fire finds the best foe within these limits by itself.
constexpr float kAimRange = 110;
constexpr float kAimYawLimit = 32;
constexpr float kAimPitchLimit = 70;
/// A chosen target is worth turning the head further for.
constexpr float kChosenYawLimit = 75;
/// With nothing to aim at, a flyer's breath dips towards the land it passes over.
constexpr float kIdleFlightDip = 12;
constexpr float kLongestLeadSeconds = 1;
constexpr float kHeadTurnRate = 14;

bool Suits(const Move& move, CreatureState state) {
    return move.where == Move::Where::Anywhere || (move.where == Move::Where::Air) == (state == CreatureState::Flight);
}

}  // namespace

bool Creature::ActivateMode(Mode mode, int ability) {
    const Move* move = FindMove(mode, ability);
    if (!move || IsInDeathState() || !Suits(*move, State())) return false;
    if (activeMove && activeMove->priority >= move->priority) return false;
    activeMove = move;
    motion.gesture = move->gesture;
    motion.gestureProgress = 0;
    modeStarted.Emit(mode, move->ability);
    return true;
}

bool Creature::Flinch(Vec3 source) {
    const Vec3 side = Inverse(Owner().Rotation()) * (source - Position());
    const int front = side.x >= 0 ? Ability::kHitFrontRight : Ability::kHitFrontLeft;
    const int back = side.x >= 0 ? Ability::kHitBackRight : Ability::kHitBackLeft;
    return ActivateMode(Mode::Hit, side.z >= 0 ? front : back);
}

void Creature::StopMode() {
    activeMove = nullptr;
    motion.gesture = Gesture::None;
    motion.gestureProgress = 0;
}

bool Creature::IsStriking(Gesture gesture) const {
    return activeMove && activeMove->gesture == gesture && motion.gestureProgress >= activeMove->strike.min &&
           motion.gestureProgress <= activeMove->strike.max;
}

void Creature::AdvanceMove(float seconds) {
    const bool wasSustained = std::exchange(sustained, false);
    if (!activeMove) return;
    const Move& move = *activeMove;
    const bool held = move.gesture == Gesture::Wounded || (wasSustained && move.gesture == Gesture::Breath);
    const float before = motion.gestureProgress;
    const float step = seconds / move.seconds;
    // A breath that is taken up again as it dies down goes back to full fire.
    motion.gestureProgress = held ? MoveTowards(before, kHoldPoint, step) : before + step;

    if (motion.gestureProgress >= 1) {
        StopMode();
    } else if (before < move.strike.min && motion.gestureProgress >= move.strike.min) {
        struck.Emit(move);
    }
}

const Creature* Creature::ChooseAimTarget(const MeleeDealer* jaws) const {
    const auto yawTo = [this](const Creature& other) {
        return std::abs(DeltaAngle(Yaw(), YawOf(other.Position() - Position())));
    };
    const auto chosen = [&](const Creature& other) {
        return jaws ? jaws->CanReach(other) : yawTo(other) <= kChosenYawLimit;
    };
    if (!vandrel::IsDead(aimTarget) && chosen(*aimTarget)) return aimTarget;

    const Creature* best = nullptr;
    float bestScore = kInfinity;
    for (const DamageReceiver* receiver : DamageReceiver::OpenTo(this)) {
        const Creature& other = receiver->Victim();
        const Vec3 offset = other.Center() - Center();
        const float yaw = yawTo(other);
        const bool inSight =
            Length(offset) <= kAimRange && yaw <= kAimYawLimit && std::abs(PitchOf(offset)) <= kAimPitchLimit;
        if (jaws ? !jaws->CanReach(other) : !inSight) continue;
        // Bystanders are aimed at only when no foe is in sight.
        const float score =
            Length(offset) * (1 + yaw / kAimYawLimit) + (other.side == Side::Neutral ? 2 * kAimRange : 0);
        if (score < bestScore) {
            best = &other;
            bestScore = score;
        }
    }
    return best;
}

Vec3 Creature::AimFrom(Vec3 mouth, float shotSpeed) const {
    const Creature* target = ChooseAimTarget();
    const float dip = IsFlying() && motion.gesture == Gesture::Breath ? kIdleFlightDip : 0;
    if (!target) return Euler(bodyPitch + dip, Yaw()) * kForward;
    const float travelSeconds = std::min(Distance(mouth, target->Center()) / shotSpeed, kLongestLeadSeconds);
    return Normalize(target->Center() + target->Velocity() * travelSeconds - mouth);
}

void Creature::UpdateAim(float seconds) {
    Vec2 wanted{};
    if (motion.gesture == Gesture::Bite || motion.gesture == Gesture::Spit || motion.gesture == Gesture::Breath) {
        // A bite snaps at whatever the jaws can reach, beside or below as well as ahead; failing that, the head looks
        // where fire would go.
        const Creature* prey =
            motion.gesture == Gesture::Bite ? ChooseAimTarget(Owner().GetBelow<MeleeDealer>()) : nullptr;
        const Vec3 direction = prey ? prey->Center() - Center() : AimFrom(Center());
        wanted = WithinHeadTurn({PitchOf(direction) - bodyPitch, DeltaAngle(Yaw(), YawOf(direction))});
    }
    motion.aim = Lerp(motion.aim, wanted, Damping(kHeadTurnRate, seconds));
}

}  // namespace vandrel
