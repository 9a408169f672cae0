/*
 * Scales a dragon's health, stamina, damage, defence, flight speed and looks from her saved
 * upgrades and progress. Begin picks the upgrades, finds the dragon on show, computes the
 * multipliers and then applies them, publishing itself as current only near the end. The values
 * first found on dealers, receiver, body and breath are stored, and RefreshAbilities and
 * RefreshMelee calculate from those. Dealers in effects that are played later join the same list
 * through the hook on each effect.
 */
#include "game/dragon/dragon_upgrade_applier.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/render/lighting.h"
#include "game/core/object_enabler.h"
#include "game/dragon/dragon_combat.h"
#include "game/progress/dragon_abilities.h"
#include "game/progress/dragon_levels.h"
#include "game/progress/open_world_progress.h"
#include "toolkit/creature/effect_manager.h"
#include "toolkit/creature/fire_breath.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {
namespace {

/// However weak a stat, a tenth of the damage remains.
constexpr float kLargestPenalty = -0.9f;

bool IsProjectile(const DamageDealer& dealer) { return dynamic_cast<const Projectile*>(&dealer) != nullptr; }
bool IsBreath(const DamageDealer& dealer) { return dealer.Owner().GetAbove<FireBreath>() != nullptr; }

void SwitchToPlasma(EffectManager& manager) {
    // Without a PlasmaBall the FireBall must stay active, or she would have neither.
    if (!manager.Find("PlasmaBall")) return;
    for (Effect& effect : manager.effects) {
        if (effect.name == "FireBall") effect.active = false;
        if (effect.name == "PlasmaBall") effect.active = true;
    }
}

}  // namespace

void DragonUpgradeApplier::Boot() {
    DragonLevels::LeveledUp().Connect([](int) {
        // Reads current when the level-up arrives, so one connection also serves appliers started
        // later.
        if (current) current->RefreshAbilities();
    });
}

Routine DragonUpgradeApplier::Begin() {
    const Ref<ObjectEnabler> enabler = Owner().Get<ObjectEnabler>();
    if (!enabler || !ChooseUpgrades(*enabler)) co_return;
    co_await NextFrame();
    Object* shown = ShownDragon(*enabler);
    dragon = shown ? shown->Get<Creature>() : nullptr;
    if (!dragon) co_return;

    ComputeMultipliers();
    ApplyStats();
    // Flight speed is scaled only here; RefreshAbilities leaves it alone. DragonFlightStamina
    // waits a frame longer before it copies these speeds.
    dragon->speeds.ScaleFlight(upgrades.FlightSpeedMultiplier());
    ApplyDefence();
    HookEffects();
    ScaleDealers(*shown, false);
    ApplyAbilityVisuals();
    OpenWorldProgress::ApplySkin(*shown);
    current = this;
    LogResult();
}

bool DragonUpgradeApplier::ChooseUpgrades(const ObjectEnabler& enabler) {
    const int index = Preferences::GetInt(enabler.PreferenceKeyOfTheObject);
    // This check also keeps selectedIndex valid for ShownDragon, which indexes the slots without
    // testing it.
    if (index < 0 || index >= std::ssize(enabler.ObjectsToEnable)) return false;
    if (index >= std::ssize(upgradesBySelection)) {
        Log::Warning(Format("[DragonUpgradeApplier] No upgrade asset for dragon index {0}.", index));
        return false;
    }
    upgrades = upgradesBySelection[index];
    selectedIndex = index;
    return true;
}

Object* DragonUpgradeApplier::ShownDragon(const ObjectEnabler& enabler) const {
    const auto isShown = [](const Object* object) { return object && object->IsActiveInTree(); };
    const auto& slots = enabler.ObjectsToEnable;
    if (isShown(slots[selectedIndex])) return slots[selectedIndex];

    // If the chosen slot isn't active, the first active one stands in and still gets the chosen
    // dragon's upgrades.
    const auto found = std::ranges::find_if(slots, isShown);
    Object* standIn = found == slots.end() ? nullptr : found->Get();
    Log::Warning(
        Format("[DragonUpgradeApplier] Dragon slot {0} is missing in this scene; applying its upgrades to {1}.",
               selectedIndex, standIn ? standIn->Name() : "nothing"));
    return standIn;
}

void DragonUpgradeApplier::RefreshAbilities() {
    if (!dragon) return;
    ComputeMultipliers();
    ApplyStats();
    ApplyDefence();
    for (const KnownDealer& known : baseDamage) Rescale(known);
    ApplyAbilityVisuals();
}

void DragonUpgradeApplier::RefreshMelee() {
    for (const KnownDealer& known : baseDamage) {
        // Only melee depends on the combo in MultiplierFor. The dealer is tested first because the
        // later checks dereference it.
        if (known.dealer && !known.isEffect && !IsProjectile(*known.dealer) && !IsBreath(*known.dealer)) Rescale(known);
    }
}

float DragonUpgradeApplier::MultiplierFor(const DamageDealer& dealer, bool isEffect) const {
    // Projectiles are tested first, so one that arrives inside an effect takes the projectile
    // bonus and not the breath one.
    if (IsProjectile(dealer)) return fireMultiplier * DragonAbilities::ProjectileDamageMultiplier();
    if (isEffect || IsBreath(dealer)) return fireMultiplier * DragonAbilities::BreathDamageMultiplier();
    return meleeMultiplier * DragonCombat::ComboMultiplier();
}

float DragonUpgradeApplier::Growth() const {
    return DragonAbilities::HatcheryBonus() * DragonLevels::StatBonus(selectedIndex);
}

void DragonUpgradeApplier::ComputeMultipliers() {
    // With 0.01 per point, an attack of 30 against a reference of 10 gives 1.2. From 90 points
    // below the reference downwards, the factor stays at 0.1.
    const auto factor = [this](float points) { return 1 + std::max(kLargestPenalty, points * damagePerPoint); };
    meleeMultiplier = Growth() * factor(upgrades.Attack() - referenceAttack);
    fireMultiplier = Growth() * factor(upgrades.Damage() - referenceDamage);
}

void DragonUpgradeApplier::ApplyStats() {
    Stat& health = dragon->health;
    const float maxHealth = upgrades.Health() * Growth();
    // The first call fills the bar; later ones keep the filled share, so 50 of 100 becomes 60 of
    // 120. The stamina bonus adds to the present maximum, so it must stay behind this return or it
    // would grow with each refresh.
    if (std::exchange(statsApplied, true)) {
        const float fraction = health.max > 0 ? health.Fraction() : 1;
        health.max = maxHealth;
        health.SetValue(fraction * maxHealth);
        return;
    }
    health.Reset(maxHealth);
    if (upgrades.StaminaBonus() > 0) dragon->stamina.Reset(dragon->stamina.max + upgrades.StaminaBonus());
}

void DragonUpgradeApplier::ApplyDefence() {
    auto* receiver = dragon->Owner().Get<DamageReceiver>();
    if (!receiver) return;
    // Recorded before the first write, so a refresh starts from the original value.
    if (!baseDamageTaken) baseDamageTaken = receiver->multiplier;
    // A defence of 120 is 100 above the reference: 100 / (100 + 100) halves the damage. Defence
    // below the reference counts as no armour, not as a penalty.
    const float armour = std::max(0.0f, upgrades.Defense() - referenceDefense);
    receiver->multiplier = defenseForHalfDamage / (defenseForHalfDamage + armour) * *baseDamageTaken *
                           DragonAbilities::DamageTakenMultiplier();
}

void DragonUpgradeApplier::HookEffects() {
    auto* manager = dragon->Owner().Get<EffectManager>();
    if (!manager) return;
    for (Effect& effect : manager->effects) {
        effect.played.Connect(this, [this](Object& instance) { ScaleDealers(instance, true); });
    }
}

void DragonUpgradeApplier::ScaleDealers(Object& root, bool isEffect) {
    // Drops dealers that have since been destroyed, so that played effects don't pile up in the
    // list.
    std::erase_if(baseDamage, [](const KnownDealer& known) { return !known.dealer; });
    for (DamageDealer* dealer : root.GetAllBelow<DamageDealer>(Inactive::Include)) {
        // The dealer's value goes into the list before Rescale overwrites it.
        Rescale(baseDamage.emplace_back(KnownDealer{dealer, dealer->value, isEffect}));
    }
}

void DragonUpgradeApplier::Rescale(const KnownDealer& known) const {
    if (known.dealer) known.dealer->value = known.baseValue * MultiplierFor(*known.dealer, known.isEffect);
}

void DragonUpgradeApplier::ApplyAbilityVisuals() {
    Object& body = dragon->Owner();
    if (!baseScale) baseScale = body.LocalScale();
    body.SetLocalScale(*baseScale * DragonLevels::ScaleBonus(selectedIndex));

    auto* manager = body.Get<EffectManager>();
    if (manager && DragonAbilities::IsUnlocked(DragonAbilities::Id::PlasmaBall)) SwitchToPlasma(*manager);
    TintBreath();
}

void DragonUpgradeApplier::TintBreath() {
    const std::optional<Color> tint = DragonAbilities::BreathTint();
    const auto paint = [&](const Component& owner, Color& color) {
        // try_emplace stores a colour only the first time, so a later call still gets the original
        // after tinting, and having no tint restores it. The original alpha is kept in both cases.
        const Color original = originalBreathColors.try_emplace(owner.Id(), color).first->second;
        color = tint ? tint->WithAlpha(original.a) : original;
    };
    for (const FireBreath* breath : dragon->Owner().GetAllBelow<FireBreath>(Inactive::Include)) {
        const Object& nozzle = breath->Owner();
        for (auto* layer : nozzle.GetAllBelow<ParticleSystem>(Inactive::Include)) paint(*layer, layer->settings.color);
        for (auto* light : nozzle.GetAllBelow<Light>(Inactive::Include)) paint(*light, light->color);
    }
}

void DragonUpgradeApplier::LogResult() const {
    Log::Info(
        Format("[DragonUpgradeApplier] {0} ({1} lvl {2}): ", dragon->Name(), upgrades.name, upgrades.UpgradeLevel()) +
        Format("health {0}, speed x{1:0.00}, ", upgrades.Health(), upgrades.FlightSpeedMultiplier()) +
        Format("melee x{0:0.00}, fire x{1:0.00}", meleeMultiplier, fireMultiplier));
}

}  // namespace vandrel
