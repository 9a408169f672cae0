/*
 * Turns a dragon's stored upgrade level into a price, keeping the level between 0 and
 * `maxUpgradeLevel` on both read and write.
 */
#include "game/progress/object_upgrades.h"

#include "engine/device/preferences.h"
#include "engine/math/scalar.h"

namespace vandrel {

std::string ObjectUpgrades::LevelKey() const { return "Upgrade_" + (saveKey.empty() ? name : saveKey) + "_Level"; }

int ObjectUpgrades::UpgradeLevel() const { return Clamp(Preferences::GetInt(LevelKey()), 0, maxUpgradeLevel); }

void ObjectUpgrades::SetUpgradeLevel(int level) const {
    Preferences::StoreInt(LevelKey(), Clamp(level, 0, maxUpgradeLevel));
}

int ObjectUpgrades::UpgradePrice() const {
    constexpr int kPriceStep = 100;
    const float growth = std::pow(priceMultiplierPerLevel, static_cast<float>(UpgradeLevel()));
    // From a base of 800, a multiplier of 1.6 and level 2: 2.56 * 800 = 2048, which rounds to 20
    // steps, so 2000.
    return RoundToInt(growth * static_cast<float>(baseUpgradePrice) / kPriceStep) * kPriceStep;
}

bool ObjectUpgrades::OnUpgrade() const {
    if (FullyUpgraded()) return false;
    SetUpgradeLevel(UpgradeLevel() + 1);
    return true;
}

}  // namespace vandrel
