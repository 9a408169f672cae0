#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/color.h"
#include "game/progress/object_upgrades.h"
#include "toolkit/creature/damage.h"

namespace vandrel {

class ObjectEnabler;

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
    /// Her own dealers, and those of the effects that she has played lately.
    std::size_t KnownDealerCount() const { return baseDamage.size(); }

private:
    struct KnownDealer {
        Ref<DamageDealer> dealer;
        float baseValue;
        bool isEffect;
    };

    void OnStart() override { Run(Begin()); }

    Routine Begin();
    bool ChooseUpgrades(const ObjectEnabler& enabler);
    Object* ShownDragon(const ObjectEnabler& enabler) const;
    void ComputeMultipliers();
    void ApplyStats();
    void ApplyDefence();
    void HookEffects();
    void ScaleDealers(Object& root, bool isEffect);
    void Rescale(const KnownDealer& known) const;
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
    /// Of the breath's particle systems and lights.
    std::unordered_map<EntityId, Color> originalBreathColors;
    std::optional<float> baseDamageTaken;
    std::optional<Vec3> baseScale;
    bool statsApplied = false;
};

}  // namespace vandrel
