#pragma once

#include <optional>
#include <vector>

#include "engine/render/particles.h"
#include "game/progress/object_upgrades.h"
#include "toolkit/creature/damage.h"

namespace vandrel {

/// Writes the chosen dragon's progression into her creature, a frame after the scene starts. Everything is worked out
/// from the values that it first found, so refreshing never compounds.
class DragonUpgradeApplier : public Component {
public:
    /// The last one that finished its start, while it lives.
    static DragonUpgradeApplier* Current() { return current; }
    /// The start-up hook: a level-up takes effect at once.
    static void Boot();

    /// By roster index.
    std::vector<ObjectUpgrades> upgradesBySelection;
    /// The stat values at which the multipliers are neutral.
    float referenceAttack = 10;
    float referenceDamage = 15;
    float referenceDefense = 20;
    float damagePerPoint = 0.01f;
    /// Points above the reference that halve the damage taken.
    float defenseForHalfDamage = 100;

    /// Applies again all that depends on level, hatchery stage, abilities and skill tree.
    void RefreshAbilities();
    /// Applies the combo to the melee dealers.
    void RefreshMelee();
    float MultiplierFor(const DamageDealer& dealer, bool isEffect) const;

private:
    struct KnownDealer {
        Ref<DamageDealer> dealer;
        float baseValue;
        bool isEffect;
    };
    struct BreathColor {
        Ref<ParticleSystem> particles;
        Color original;
    };

    void OnStart() override { Run(Begin()); }

    Routine Begin();
    void ComputeMultipliers();
    void ApplyStats();
    void ApplyDefence();
    void HookEffects();
    void ScaleDealers(Object& root, bool isEffect);
    void ApplyAbilityVisuals();
    void TintBreath();
    void LogResult() const;
    float Growth() const;

    static inline Ref<DragonUpgradeApplier> current;

    ObjectUpgrades upgrades;
    int selectedIndex = 0;
    Ref<Creature> dragon;
    float meleeMultiplier = 1;
    float fireMultiplier = 1;
    std::vector<KnownDealer> baseDamage;
    std::vector<BreathColor> originalBreathColors;
    std::optional<float> baseDamageTaken;
    std::optional<Vec3> baseScale;
    bool statsApplied = false;
};

}  // namespace vandrel
