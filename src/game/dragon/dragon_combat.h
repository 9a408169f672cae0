#pragma once

#include "game/dragon/combat_hud.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

class DragonMoves;

/// What the player's dragon has beyond her attacks: lock-on, the roll, the roar and the melee combo.
class DragonCombat : public Component {
public:
    /// Null until it has found its dragon, three frames into the scene.
    static DragonCombat* Current() { return current; }
    /// Of melee damage; 1 outside a combo.
    static float ComboMultiplier() { return comboMultiplier; }
    /// Missing, switched off or dead.
    static bool Dead(const Creature* creature) { return IsDead(creature) || !creature->IsActiveAndEnabled(); }
    /// The way that the camera looks, or without one the way that the dragon faces.
    static Vec3 LookDirection(const Creature& dragon);
    /// Where to aim at a creature.
    static Vec3 TargetPoint(const Creature& creature) { return creature.Center(); }

    float lockRange = 160;       ///< Metres. A lock holds a little further.
    float lockConeAngle = 70;    ///< Degrees from the camera's forward.
    float cameraAssist = 1.6f;   ///< The share of the angle to the target that the camera turns in a second.
    float homingTurnRate = 120;  ///< Degrees per second, before the skill tree's bonus.
    float rollTime = 0.55f;
    float rollDistance = 14;
    float rollStaminaCost = 15;
    float rollCooldown = 0.9f;
    float roarRange = 40;
    float roarStunSeconds = 2.5f;
    float roarCooldown = 20;
    float comboWindow = 1.6f;  ///< Seconds.
    float comboStep = 0.25f;
    int maxCombo = 4;

    void ToggleLock();
    /// The best enemy in front of the camera, or null.
    Creature* FindTarget() const;
    /// A barrel roll, unhurtable, in flight; a dodge on the ground. False when refused, here and below.
    bool Roll();
    bool Roar();
    /// A message on the combat line.
    void ShowCombo(std::string text, float seconds) { hud.ShowMessage(std::move(text), seconds); }

    DragonMoves* Moves() const;
    Creature* Target() const { return target; }
    bool Locked() const { return Target() != nullptr; }
    int Combo() const { return combo; }
    /// In flight only.
    int Rolls() const { return rolls; }
    int Roars() const { return roars; }
    int LastStunned() const { return lastStunned; }
    float RoarCooldownLeft() const { return roarTimer; }

    /// After the dragon has moved and the camera has followed her.
    static constexpr int kOrder = CameraDriver::kOrder + 50;

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Routine Begin();
    void SetTarget(Creature* newTarget);
    void UpdateLock(float seconds);
    void AssistCamera(float seconds);
    void HookFireballs();
    void AdvanceRoll(float seconds);
    void SpinModel(float degrees);
    int StunEnemies() const;
    void OnModeStart(Mode mode, int ability);
    void UpdateCombo(float seconds);
    static void SetComboMultiplier(float multiplier);

    static inline Ref<DragonCombat> current;
    static inline float comboMultiplier = 1;

    Ref<Creature> player;
    Ref<Creature> target;
    Ref<OrbitCamera> freeLook;
    CombatHud hud;
    /// The model's rotation without the roll, and with it.
    Quat lastBase;
    Quat lastWritten;
    float rollTimer = 0;
    float rollCooldownTimer = 0;
    float rollSign = 1;
    float roarTimer = 0;
    float comboTimer = 0;
    int combo = 0;
    int rolls = 0;
    int roars = 0;
    int lastStunned = 0;
};

}  // namespace vandrel
