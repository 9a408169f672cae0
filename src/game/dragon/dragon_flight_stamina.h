#pragma once

#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

/// Runs the dragon's stamina and her speed bonus: sprinting drains the bar, a dive gathers speed that carries on as a
/// boost, and the camera widens with it.
class DragonFlightStamina : public Component {
public:
    /// Stamina per second.
    float sprintDrain = 15;
    float flightRegen = 4;
    float diveRegen = 12;
    float groundRegen = 25;
    /// The share of the bar at which sprinting returns after exhaustion.
    float sprintUnlockFraction = 0.15f;

    float diveAngle = 20;  ///< Degrees below the horizontal.
    /// A bonus of 1 doubles her speed.
    float maxDiveSpeedBonus = 1.2f;
    float diveChargeTime = 1.2f;  ///< Seconds to the full bonus.
    float speedRampUp = 3;        ///< Bonus per second.
    float speedRampDown = 1.5f;

    float minDiveForBoost = 0.4f;  ///< Seconds.
    float boostSpeedBonus = 0.8f;
    float boostTimePerDiveSecond = 2;
    float maxBoostTime = 4;
    /// The share of a boost that is at full strength.
    float boostHoldFraction = 0.4f;

    float maxExtraFieldOfView = 22;  ///< Degrees.
    float fieldOfViewLerp = 4;       ///< Per second.

    float StaminaFraction() const { return animal ? animal->stamina.Fraction() : 0; }
    bool IsDiving() const { return diving; }
    bool IsExhausted() const { return exhausted; }
    bool IsBoosting() const { return boostTimer > 0; }
    int DiveBoostsEarned() const { return diveBoostsEarned; }

    /// A boost that outlasts a landing. It never starts below the present bonus.
    void GiveBoost(float bonus, float seconds);
    void RefillStamina();

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnDisable() override;

    Routine Begin();
    void UpdateDive(float seconds);
    void StartBoost(float bonus, float seconds);
    void UpdateStamina(float seconds);
    void UpdateSpeed(float seconds);
    void SetFlightSpeeds(float factor);
    void UpdateCamera(float seconds);

    Ref<Creature> animal;
    Ref<OrbitCamera> freeLook;
    CreatureSpeeds baseSpeeds;
    float baseFieldOfView = 0;
    float diveTime = 0;
    float boostTimer = 0;
    float boostDuration = 0;
    float boostStart = 0;
    float speedBonus = 0;
    int diveBoostsEarned = 0;
    bool externalBoost = false;
    bool diving = false;
    bool exhausted = false;
};

}  // namespace vandrel
