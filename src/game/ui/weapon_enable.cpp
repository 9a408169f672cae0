/*
 * Trims the attack buttons once at the start by the stored rarity, then moves on by one button per
 * click, going back to the first after the last.
 */
#include "game/ui/weapon_enable.h"

#include "engine/device/preferences.h"

namespace vandrel {
namespace {

constexpr int kCommon = 0;
constexpr int kRare = 1;

}  // namespace

void WeaponEnable::OnStart() {
    if (!limitByRarity) return;
    const int rarity = Preferences::GetInt(kRarityKey, kCommon);
    if (rarity == kCommon && weaponChangerButton) weaponChangerButton->SetActive(false);
    // The size check leaves at least one button to show.
    if (rarity == kRare && weaponsButtons.size() > 1) weaponsButtons.pop_back();
}

void WeaponEnable::ShowNextObject() {
    if (weaponsButtons.empty()) return;
    weaponsButtons[i]->SetActive(false);
    i = (i + 1) % weaponsButtons.size();
    weaponsButtons[i]->SetActive(true);
}

}  // namespace vandrel
