/*
 * Brings money into a Currency in two ways. CurrencyGainer pays a fixed sum whenever its repeating
 * timer fires, and moves only when its owner calls Tick; LootDrop pays the level's currency once
 * its object is killed.
 */
#include "game/levels/towerdefense/flow/economy.h"

#include "game/levels/towerdefense/flow/level_manager.h"

namespace vandrel::TowerDefense {

void CurrencyGainer::Initialize(Currency& payee) {
    currency = &payee;
    UpdateGainRate(constantCurrencyGainRate);
}

void CurrencyGainer::Initialize(Currency& payee, float gainRate, int addition) {
    // Stored first, because the other overload reads the rate back from this field.
    constantCurrencyGainRate = gainRate;
    constantCurrencyAddition = addition;
    Initialize(payee);
}

void CurrencyGainer::UpdateGainRate(float rate) {
    if (rate < 0) throw std::out_of_range("currencyGainRate");
    constantCurrencyGainRate = rate;
    // A rate of 4 gives a payment every 0.25 s; a rate of 0 gives an endless period, so nothing is
    // paid.
    const float period = rate > 0 ? 1 / rate : kInfinity;
    if (!gainTimer) gainTimer.emplace(period, [this] { ConstantGain(); });
    gainTimer->SetTime(period);
}

void CurrencyGainer::Tick(float deltaTime) {
    // UpdateGainRate can make the timer before there is a currency, which ConstantGain would then
    // dereference.
    if (gainTimer && currency) gainTimer->Tick(deltaTime);
}

void CurrencyGainer::ConstantGain() {
    const int previous = currency->CurrentCurrency();
    currency->AddCurrency(constantCurrencyAddition);
    currencyChanged.Emit({previous, currency->CurrentCurrency()});
}

void LootDrop::OnWake() {
    Owner().Get<DamageableBehaviour>()->configuration.died.Connect(this, [this](const HealthChangeInfo& death) {
        const IAlignmentProvider* killer = death.damageAlignment;
        LevelManager* level = LevelManager::Instance();
        // A death through Kill carries no side and so pays nothing.
        if (IsEnabled() && level && killer && killer->CanHarm(death.damageable->AlignmentProvider()))
            level->currency.AddCurrency(lootDropped);
    });
}

}  // namespace vandrel::TowerDefense
