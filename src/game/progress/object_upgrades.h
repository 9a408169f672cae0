#pragma once

#include <string>

namespace vandrel {

/// One dragon's base stats and upgrade curve. The level itself is a preference and is read afresh each time, so every
/// copy with the same key agrees.
struct ObjectUpgrades {
    std::string name;
    /// Names the level's preference; `name` does when this is empty.
    std::string saveKey;

    float baseHealth = 100;
    float baseAttack = 55;
    float baseDamage = 30;
    float baseDefense = 60;
    float baseMagicDefense = 10;
    float baseFlightSpeedMultiplier = 1;
    /// Coins.
    int baseUpgradePrice = 0;

    int maxUpgradeLevel = 5;
    /// Added to health, attack, damage and defence.
    float statIncreasePerLevel = 5;
    float priceMultiplierPerLevel = 1.6f;
    float flightSpeedBonusPerLevel = 0.04f;
    float staminaBonusPerLevel = 10;

    std::string LevelKey() const;
    int UpgradeLevel() const;
    void SetUpgradeLevel(int level) const;
    bool FullyUpgraded() const { return UpgradeLevel() >= maxUpgradeLevel; }
    /// Of the next level, in whole hundreds of coins.
    int UpgradePrice() const;
    /// Goes up a level, or returns false at the highest. Paying is the caller's business.
    bool OnUpgrade() const;

    float Bonus() const { return PerLevel(statIncreasePerLevel); }
    float Health() const { return baseHealth + Bonus(); }
    float Attack() const { return baseAttack + Bonus(); }
    float Damage() const { return baseDamage + Bonus(); }
    float Defense() const { return baseDefense + Bonus(); }
    float MagicDefense() const { return baseMagicDefense; }
    float StaminaBonus() const { return PerLevel(staminaBonusPerLevel); }
    float FlightSpeedMultiplier() const { return baseFlightSpeedMultiplier + PerLevel(flightSpeedBonusPerLevel); }

private:
    float PerLevel(float amount) const { return amount * static_cast<float>(UpgradeLevel()); }
};

}  // namespace vandrel
