#pragma once

#include <optional>

#include "game/levels/currency.h"
#include "game/levels/timer.h"

namespace vandrel::TowerDefense {

struct CurrencyChangeInfo {
    int previousCurrency = 0;
    int currentCurrency = 0;
};

/// A steady income. It must stay where it is, and not outlive its currency, once it is initialised.
class CurrencyGainer {
public:
    int constantCurrencyAddition = 0;
    float constantCurrencyGainRate = 0;  ///< Payments per second.
    Signal<CurrencyChangeInfo> currencyChanged;

    void Initialize(Currency& payee);
    void Initialize(Currency& payee, float gainRate, int addition);
    /// Throws std::out_of_range for a negative rate.
    void UpdateGainRate(float rate);
    void Tick(float deltaTime);

private:
    void ConstantGain();

    Currency* currency = nullptr;
    std::optional<RepeatingTimer> gainTimer;
};

/// Pays the level when its object is killed by an opponent.
class LootDrop : public Component {
public:
    int lootDropped = 1;

private:
    void OnWake() override;
};

}  // namespace vandrel::TowerDefense
