/*
 * Chooses each frame between patrolling and hunting by whether the control's target is a creature.
 * Patrol and damage both start a hunt through TurnOn, which swaps the control's target; Hunt puts
 * the saved errand back when it ends. Movement stays with the control, and only the bite is
 * ordered from here.
 */
#include "toolkit/creature/ai_brain.h"

#include "toolkit/creature/damage.h"

namespace vandrel {
namespace {

/// Metres between the two bodies within which a bite is worth trying, before scaling.
constexpr float kBiteGap = 4;
constexpr float kBiteAngle = 35;

}  // namespace

void AiBrain::OnWake() {
    creature = Owner().GetAbove<Creature>();
    control = Owner().Get<AiControl>();
    if (auto* receiver = Owner().Get<DamageReceiver>()) {
        receiver->damaged.Connect(this, [this](float, Creature* attacker) {
            if (!IsEnabled() || !IsPatrolling()) return;
            // The player answers for her companions, who cannot be bitten back.
            TurnOn(attacker && attacker->side == Side::Friend ? Creature::Player() : attacker);
        });
    }
}

void AiBrain::OnUpdate() {
    if (IsDead(creature) || !control) return;
    // Runs on below zero while nothing is bitten, so Hunt raises it again when the quarry comes
    // within reach.
    untilBite -= Time::Delta() * creature->tempo;
    if (Creature* quarry = control->Quarry()) {
        Hunt(*quarry);
    } else {
        Patrol();
    }
}

void AiBrain::Patrol() {
    state = State::Patrol;
    // Saved before TurnOn can replace the target, so that the hunt has something to return to.
    if (control->Target()) errand = control->Target();
    Creature* player = Creature::Player();
    if (!IsDead(player) && Distance(player->Position(), Position()) <= noticeDistance) TurnOn(player);
}

void AiBrain::TurnOn(Creature* quarry) {
    if (!quarry || !control || !creature->CanHurt(*quarry)) return;
    ownQuarry = quarry;
    control->SetTarget(&quarry->Owner());
}

void AiBrain::Hunt(Creature& quarry) {
    const Vec3 offset = quarry.Center() - creature->Center();
    // Distance ends only a hunt that TurnOn began; a quarry set from outside is chased however far
    // it goes.
    const bool escaped = &quarry == ownQuarry && Length(offset) > giveUpDistance;
    if (escaped || quarry.IsInDeathState() || !quarry.IsActiveAndEnabled()) {
        ownQuarry = nullptr;
        control->SetTarget(errand);
        state = State::Patrol;
        return;
    }

    const float gap = Length(offset) - quarry.Radius() - creature->Radius();
    const bool inReach = gap <= kBiteGap * Owner().Scale().y;
    // A timer at -3 becomes 0.5 with the default wind-up, while one with 1.2 left from the last
    // bite keeps it.
    if (inReach && state != State::Attack) untilBite = std::max(untilBite, windUp);
    state = inReach ? State::Attack : State::Chase;

    const bool facing = std::abs(DeltaAngle(creature->Yaw(), YawOf(offset))) <= kBiteAngle;
    // Bite comes last since it acts; when it refuses, the timer stays due and the next frame tries
    // again.
    if (inReach && facing && untilBite <= 0 && creature->Bite()) untilBite = biteInterval;
}

}  // namespace vandrel
