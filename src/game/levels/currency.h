#pragma once

#include "engine/math/scalar.h"
#include "engine/scene/signal.h"

namespace vandrel {

/// The money of one level. It is never saved, and has nothing to do with the Wallet.
class Currency {
public:
    explicit Currency(int startingAmount = 0) : currentCurrency(startingAmount) {}

    Signal<> currencyChanged;

    int CurrentCurrency() const { return currentCurrency; }
    bool CanAfford(int cost) const { return currentCurrency >= cost; }

    /// The amount may be negative, and so may the result.
    void AddCurrency(int amount) {
        if (amount == 0) return;
        currentCurrency = SaturatingAdd(currentCurrency, amount);
        currencyChanged.Emit();
    }
    bool TryPurchase(int cost) {
        if (!CanAfford(cost)) return false;
        AddCurrency(-cost);
        return true;
    }

private:
    int currentCurrency;
};

}  // namespace vandrel
