/*
 * Trigger events fill and empty the list of targets in range, and the update picks one from it
 * when there is none, then aims the turret or lets it idle. Leaving the trigger and being removed
 * both end in Forget, which keeps the list and the current target in step. A removed target raises
 * no targetExitsRange, so listeners that need to hear of removal cannot rely on that signal alone.
 */
#include "game/levels/towerdefense/towers/targetter.h"

#include "engine/math/random.h"

namespace vandrel::TowerDefense {

float Targetter::EffectRadius() const {
    if (const auto* sphere = dynamic_cast<SphereCollider*>(attachedCollider.Get())) return sphere->radius;
    // A capsule counts by its radius alone; its height is ignored.
    if (const auto* capsule = dynamic_cast<CapsuleCollider*>(attachedCollider.Get())) return capsule->radius;
    return 0;
}

void Targetter::ResetTargetter() {
    // Each target's removed signal must be let go as well, or it would still call Forget after the
    // reset.
    for (Targetable* target : std::exchange(targetsInRange, {})) {
        if (target) target->removed.Disconnect(this);
    }
    // Cleared silently: lostTarget is not emitted, and its listeners are dropped below.
    currentTarget = nullptr;
    for (auto* signal : {&targetEntersRange, &targetExitsRange, &acquiredTarget}) signal->DisconnectAll();
    lostTarget.DisconnectAll();
    if (turret) turret->SetLocalRotation({});
}

bool Targetter::IsTargetableValid(const Targetable* target) const {
    if (!target) return false;
    const IAlignmentProvider* side = target->configuration.AlignmentProvider();
    // A missing alignment on either side counts as hostile; only two known sides can spare each
    // other.
    return !alignment || !side || alignment->CanHarm(side);
}

void Targetter::OnTriggerEnter(Collider& other) {
    Targetable* target = other.Owner().Get<Targetable>();
    if (!IsTargetableValid(target)) return;
    target->removed.Connect(this, &Targetter::Forget);
    targetsInRange.push_back(target);
    targetEntersRange.Emit(*target);
}

void Targetter::OnTriggerExit(Collider& other) {
    Targetable* target = other.Owner().Get<Targetable>();
    if (!IsTargetableValid(target)) return;
    // Forgetting comes first, so listeners to the exit find the target gone from the list, and
    // lostTarget precedes targetExitsRange.
    Forget(*target);
    targetExitsRange.Emit(*target);
}

void Targetter::Forget(DamageableBehaviour& target) {
    target.removed.Disconnect(this);
    std::erase_if(targetsInRange, [&](const Targetable* entry) { return entry == &target; });
    if (currentTarget.Get() != &target) return;
    currentTarget = nullptr;
    // Lets the next idle spell level the turret from the start.
    pitchCorrection = 0;
    lostTarget.Emit();
}

Targetable* Targetter::GetNearestTargetable() {
    // Entries that are gone or dead must go before distances are measured, as the measuring
    // dereferences each one.
    std::erase_if(targetsInRange, [](const Targetable* target) { return !target || target->IsDead(); });
    const auto distance = [this](const Targetable* target) {
        return LengthSquared(target->TargetPosition() - Position());
    };
    // Searching backwards gives a tie to the target that entered last. An empty list yields null.
    const auto nearest = std::ranges::min_element(targetsInRange.rbegin(), targetsInRange.rend(), {}, distance);
    return nearest == targetsInRange.rend() ? nullptr : nearest->Get();
}

void Targetter::OnStart() {
    searchTimer = searchRate;
    waitTimer = idleWaitTime;
}

void Targetter::OnUpdate() {
    searchTimer -= Time::Delta();
    // The timer also runs down while a target is held, so a replacement can be sought right after
    // a loss. A searchRate of 0 allows a search in every frame.
    if (searchTimer <= 0 && !currentTarget && !targetsInRange.empty()) {
        currentTarget = GetNearestTargetable();
        if (currentTarget) acquiredTarget.Emit(*currentTarget);
        searchTimer = searchRate;
    }
    if (turret) currentTarget ? AimTurret() : IdleTurret();
}

void Targetter::AimTurret() {
    // Refilled in each frame of aiming, so idling begins only idleWaitTime after the target is
    // lost.
    waitTimer = idleWaitTime;
    const Vec3 way = currentTarget->TargetPosition() - turret->Position();
    const float pitch = onlyYTurretRotation ? 0 : PitchOf(way);
    turret->SetRotation(Euler(Clamp(pitch, turretXRotationRange.min, turretXRotationRange.max), YawOf(way)));
}

void Targetter::IdleTurret() {
    if (waitTimer > 0) {
        waitTimer -= Time::Delta();
        // Drawn once, as the wait runs out: at 39 degrees per second the turret then turns at a
        // steady speed between -39 and 39.
        if (waitTimer <= 0) currentRotationSpeed = idleRotationSpeed * Random().Between(-1, 1);
        return;
    }
    // Climbs from 0 to 1 over idleCorrectionTime while the pitch shrinks by that share in each
    // frame. With 2 seconds and a frame of 0.02, the first step takes off 1 percent; at 1 the
    // turret is level.
    pitchCorrection = Clamp01(pitchCorrection + Time::Delta() / idleCorrectionTime);
    const Vec3 angles = EulerAngles(turret->Rotation());
    turret->SetRotation(Euler(angles.x * (1 - pitchCorrection), angles.y + currentRotationSpeed * Time::Delta()));
}

}  // namespace vandrel::TowerDefense
