/*
 * Turns dives into speed: time spent in a steep descent builds a flight bonus, and levelling out
 * converts that time into a fading boost. Begin first records the creature's normal speeds and the
 * camera's view, and OnUpdate does nothing until the creature has been found. Each update then
 * runs in a fixed order, because the stamina step reads the dive state, the speed step reads dive
 * time and boost timer, and the camera step reads the resulting bonus.
 */
#include "game/dragon/dragon_flight_stamina.h"

#include "game/progress/dragon_abilities.h"

namespace vandrel {
namespace {

/// By then the upgrades have set the speeds that count as normal.
constexpr int kStartFrames = 2;
/// Metres per second. A slower descent is no dive, however steep.
constexpr float kSlowestDive = 2;

}  // namespace

Routine DragonFlightStamina::Begin() {
    co_await WaitFrames(kStartFrames);
    animal = Owner().GetBelow<Creature>();
    if (!animal) {
        SetEnabled(false);
        co_return;
    }
    animal->stamina.regenRate = 0;
    baseSpeeds = animal->speeds;
    freeLook = Find<OrbitCamera>();
    if (freeLook) baseFieldOfView = freeLook->lens.fieldOfView;
}

void DragonFlightStamina::GiveBoost(float bonus, float seconds) {
    StartBoost(bonus, seconds);
    externalBoost = true;
}

void DragonFlightStamina::RefillStamina() {
    if (animal) animal->stamina.Refill();
}

void DragonFlightStamina::StartBoost(float bonus, float seconds) {
    boostTimer = boostDuration = seconds;
    boostStart = std::max(speedBonus, bonus);
}

void DragonFlightStamina::OnUpdate() {
    const float seconds = Time::Delta();
    if (!animal || seconds <= 0) return;
    UpdateDive(seconds);
    UpdateStamina(seconds);
    UpdateSpeed(seconds);
    UpdateCamera(seconds);
}

void DragonFlightStamina::UpdateDive(float seconds) {
    const bool flying = animal->IsFlying();
    const Vec3 velocity = animal->Velocity();
    diving = flying && velocity.y < -kSlowestDive && PitchOf(velocity) > diveAngle;
    // The boost starts on the first airborne frame after the dive, while diveTime still holds its
    // length; the reset must stay below. A 1-second dive gives 1 * 2 = 2 seconds, and from 2
    // seconds on the cap of 4 applies. Landing straight out of a dive earns nothing.
    if (!diving && flying && diveTime >= minDiveForBoost) {
        StartBoost(boostSpeedBonus * DragonAbilities::DiveMultiplier(),
                   std::min(maxBoostTime, diveTime * boostTimePerDiveSecond));
        externalBoost = false;
        ++diveBoostsEarned;
    }
    diveTime = diving ? diveTime + seconds : 0;
    if (!flying && !externalBoost) boostTimer = 0;
    if (!IsBoosting()) externalBoost = false;
}

void DragonFlightStamina::UpdateStamina(float seconds) {
    const bool flying = animal->IsFlying();
    const float regen = diving ? diveRegen : flying ? flightRegen : groundRegen;
    const float rate = flying && animal->IsSprinting() ? -sprintDrain * DragonAbilities::SprintDrainMultiplier()
                                                       : regen * DragonAbilities::StaminaRegenMultiplier();
    animal->stamina.Add(rate * seconds);

    // Two thresholds keep sprinting from flickering: an empty bar locks it, and only a refill to
    // 15% unlocks it.
    if (exhausted ? StaminaFraction() >= sprintUnlockFraction : animal->stamina.Value() <= 0) {
        exhausted = !exhausted;
        animal->sprintAllowed = !exhausted;
    }
}

void DragonFlightStamina::UpdateSpeed(float seconds) {
    float wanted = maxDiveSpeedBonus * DragonAbilities::DiveMultiplier() * Clamp01(diveTime / diveChargeTime);
    if (IsBoosting()) {
        boostTimer -= seconds;
        // With 4 seconds and a hold of 0.4, the fade takes 2.4 seconds, so the clamp keeps full
        // strength for the first 1.6. The floor avoids a division by zero at a hold of 1.
        const float fadeSeconds = std::max(0.01f, boostDuration * (1 - boostHoldFraction));
        wanted = std::max(wanted, boostStart * Clamp01(boostTimer / fadeSeconds));
    }
    speedBonus = MoveTowards(speedBonus, wanted, (wanted > speedBonus ? speedRampUp : speedRampDown) * seconds);
    SetFlightSpeeds(1 + speedBonus);
}

void DragonFlightStamina::SetFlightSpeeds(float factor) {
    // Scaling from baseSpeeds keeps repeated updates from compounding.
    animal->speeds.fly = baseSpeeds.fly * factor;
    animal->speeds.flySprint = baseSpeeds.flySprint * factor;
}

void DragonFlightStamina::UpdateCamera(float seconds) {
    if (!freeLook) return;
    const float fullBonus = std::max({maxDiveSpeedBonus, boostSpeedBonus, 0.01f});
    const float wanted = baseFieldOfView + maxExtraFieldOfView * Clamp01(speedBonus / fullBonus);
    freeLook->lens.fieldOfView = Lerp(freeLook->lens.fieldOfView, wanted, fieldOfViewLerp * seconds);
}

void DragonFlightStamina::OnDisable() {
    if (freeLook) freeLook->lens.fieldOfView = baseFieldOfView;
    if (!animal) return;
    SetFlightSpeeds(1);
    // Sprinting is given back only if the exhaustion here took it away.
    if (std::exchange(exhausted, false)) animal->sprintAllowed = true;
}

}  // namespace vandrel
