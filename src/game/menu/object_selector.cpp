/*
 * Lets the player browse a list of dragons, choose one to fly, and unlock or upgrade it. `i` is
 * the entry on show, while the choice stored under ObjectName is written by SelectPlayerToPlay, so
 * browsing alone does not change it. Moving to another entry swaps the models and calls
 * Initialize, which refills the whole page from Object[i]; a finished purchase calls it too.
 * Purchases go through Wallet::Buy, with the unlock or upgrade passed in as a callback.
 */
#include "game/menu/object_selector.h"

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/dragon_trial.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/progress/dragon_levels.h"
#include "game/ui/model_window.h"
#include "game/ui/ui_node.h"

namespace vandrel {
namespace {

constexpr float kHealthMax = 180;
constexpr float kAttackMax = 70;
constexpr float kDamageMax = 90;
constexpr float kDefenseMax = 80;
constexpr float kBaseStamina = 100;
constexpr float kStaminaMax = 160;

// Uses the slider as a plain gauge that the player can't drag. The range is set before the value,
// so that the value is not judged against the limits of an earlier range.
void ShowBar(Slider* bar, float value, float max) {
    if (!bar) return;
    bar->interactable = false;
    bar->minValue = 0;
    bar->maxValue = max;
    bar->SetValueQuietly(value);
}

/// Only missions hold a dragon to her attack set: the story and free roam give every dragon all three attacks.
std::string AttackLine(int weapons) {
    if (weapons > 2) return "Attacks in missions: bite, fireballs, fire breath";
    if (weapons == 2) return "Attacks in missions: bite, fireballs";
    return "Attacks in missions: bite";
}

/// 0 Common, 1 Rare, 2 Legendry, or -1 for a rarity that the game does not know.
int RarityOf(const std::string& rule) {
    if (rule == "Common") return 0;
    if (rule == "Rare") return 1;
    if (rule == "Legendry") return 2;
    return -1;
}

}  // namespace

int ObjectSelector::ChosenIndex() const {
    const int stored = Preferences::GetInt(ObjectName);
    // A stored index that no longer fits the list, say 7 with five entries, falls back to the
    // first entry.
    return stored >= 0 && stored < std::ssize(Object) ? stored : 0;
}

// The stored value 1 means unlocked, although the key begins with "Locked"; a missing key counts
// as locked.
bool ObjectSelector::IsUnlocked(int index) const { return Preferences::GetInt(UnlockKey(index)) == 1; }

std::string ObjectSelector::UnlockKey(int index) const { return "Locked" + ObjectName + std::to_string(index); }

void ObjectSelector::OnStart() {
    if (Object.empty()) return;
    // Before the stored choice is read, whichever of the start-up's steps comes first.
    DragonTrial::EndIfUsed();
    // The free entries are marked as unlocked at each start, so IsUnlocked needs no special case
    // for them. Indices beyond a shorter list are skipped.
    for (const int free : kFreeEntries) {
        if (free < std::ssize(Object)) Preferences::SetInt(UnlockKey(free), 1);
    }
    // The page opens on the dragon that will fly, so that her model and her data agree.
    i = ChosenIndex();
    // Sets every model, not just the chosen one, because the scene may start with any of them
    // visible. Show relies on this: it hides only the entry it leaves.
    for (int k = 0; k < std::ssize(Object); ++k) SetShown(Object[k].ObjectToSelectInGame, k == i);
    Initialize();
    if (!Owner().Get<DragonTrial>()) Owner().Add<DragonTrial>();
}

// Expects a valid index and a list that is not empty; the next and previous steps see to both.
void ObjectSelector::Show(int index) {
    SetShown(Object[i].ObjectToSelectInGame, false);
    i = index;
    SetShown(Object[i].ObjectToSelectInGame, true);
    Initialize();
}

void ObjectSelector::ShowNextObject() {
    // Wraps at the end: with five entries, index 4 leads to 5 % 5 = 0.
    if (!Object.empty()) Show((i + 1) % static_cast<int>(Object.size()));
}

void ObjectSelector::ShowPreviousObject() {
    // The size is added before the remainder is taken, because -1 % 5 is -1 in C++. From index 0
    // of five, (0 + 5 - 1) % 5 gives 4.
    if (!Object.empty()) Show((i + static_cast<int>(Object.size()) - 1) % static_cast<int>(Object.size()));
}

void ObjectSelector::SelectButton(int ObjectIndex) {
    if (ObjectIndex < 0 || ObjectIndex >= std::ssize(Object)) return;
    for (const ObjectToSelect& entry : Object) SetShown(entry.ObjectToSelectInGame, false);
    i = ObjectIndex;
    SetShown(Object[i].ObjectToSelectInGame, true);
    Initialize();
}

// Stores the index together with the entry's attack count and rarity, so that the three describe
// the same dragon. It does not ask whether the entry is unlocked; Initialize hides the play button
// for locked ones.
void ObjectSelector::SelectPlayerToPlay() {
    if (Object.empty()) return;
    const ObjectToSelect& entry = Object[i];
    Preferences::SetInt(ObjectName, i);
    Preferences::SetInt(kWeaponsKey, entry.weaponsUnlocked);
    const int rarity = RarityOf(entry.ObjecatRule);
    // An unknown rarity leaves the previously stored one in place.
    if (rarity >= 0) Preferences::SetInt(kRarityKey, rarity);
    SelectRoyality();
    // A choice that a killed app forgets would fly another dragon than the one the player picked.
    Preferences::Save();
    OnObjectChosen.Emit();
}

// Abilities build on each other: Common shows melee, Rare adds the fireball, Legendry adds the
// breath. For an unknown rarity the icons stay as they were.
void ObjectSelector::SelectRoyality() {
    const int rarity = RarityOf(Object[i].ObjecatRule);
    if (rarity < 0) return;
    SetShown(meleeAbility, true);
    SetShown(fireballAbility, rarity >= 1);
    SetShown(breathAbility, rarity >= 2);
}

// Redraws everything that depends on the shown entry, its upgrades or its lock, so call it after
// any of these change. The labels, bars and buttons checked here are optional.
void ObjectSelector::Initialize() {
    if (Object.empty()) return;
    const ObjectToSelect& entry = Object[i];
    const ObjectUpgrades& upgrades = entry.UpgradeAsset;
    if (UnlockPlayerText) UnlockPlayerText->text = std::to_string(entry.ObjectUnlockPrice);

    ShowBar(healthSlider, upgrades.Health(), kHealthMax);
    ShowBar(attackSlider, upgrades.Attack(), kAttackMax);
    ShowBar(damageSlider, upgrades.Damage(), kDamageMax);
    ShowBar(defenseSlider, upgrades.Defense(), kDefenseMax);
    // The bar shows stamina as base plus bonus: a bonus of 20 gives 120 out of 160, three quarters
    // full.
    ShowBar(magicDefenseSlider, kBaseStamina + upgrades.StaminaBonus(), kStaminaMax);

    if (ObjectNameText) {
        ObjectNameText->text =
            entry.ObjectNames + "  <size=60%><color=#FFD27A>" + Loc::T(DragonLevels::Label(i)) + "</color></size>";
    }
    if (ObjectInfoText) {
        // Trimmed before translation, so that stray spaces around the text don't become part of
        // the lookup.
        ObjectInfoText->text = Loc::T(Trim(entry.ObjectInfo)) + "\n<color=#FFD27A>" +
                               Loc::T(AttackLine(entry.weaponsUnlocked)) + "</color>";
    }
    if (UpgradePriceText) {
        UpgradePriceText->text = upgrades.FullyUpgraded()
                                     ? Loc::T("FULL")
                                     : Loc::T("Upgrade") + "  " + std::to_string(upgrades.UpgradePrice());
    }
    if (upgradeCurrencyImage) SetShown(&upgradeCurrencyImage->Owner(), !upgrades.FullyUpgraded());
    // Counted from 1 for the player: index 0 of five reads "1 / 5".
    if (positionText) positionText->text = Format("{0} / {1}", i + 1, Object.size());
    // Only the display is respelled. The data must keep "Legendry", since RarityOf compares
    // against that spelling.
    if (ObjectRuleText)
        ObjectRuleText->text = Loc::T(entry.ObjecatRule == "Legendry" ? "Legendary" : entry.ObjecatRule);
    if (objectIcon) objectIcon->sprite = entry.ObjectIcon;
    if (unlockCurrencyImage) {
        // Indexed by the enum's value, so the order here must match UnlockByCurrency.
        const SpritePtr icons[] = {coinsSprite, gemSprite, rewardAdSprite};
        unlockCurrencyImage->sprite = icons[static_cast<int>(entry.unlockByCurrency)];
    }
    if (totalDamageText) totalDamageText->text = Format("{0}", upgrades.Damage());

    // Play and upgrade belong to an unlocked dragon, the unlock button and its price to a locked
    // one, so the two groups are never shown together.
    const bool unlocked = IsUnlocked(i);
    if (PlayBtn) SetShown(&PlayBtn->Owner(), unlocked);
    if (UpgradeBtn) SetShown(&UpgradeBtn->Owner(), unlocked);
    if (UnlockPlayerBtn) SetShown(&UnlockPlayerBtn->Owner(), !unlocked);
    if (UnlockPlayerText) SetShown(&UnlockPlayerText->Owner(), !unlocked);
    SelectRoyality();
}

void ObjectSelector::ShowShortage(const std::string& body) {
    // The window's action keeps its own reference to the menu and checks it when pressed, as the
    // menu may be gone by then.
    ModelWindowAsset::CreateModelWindow("Warning", body, "Shop", "Back", [menu = mainMenu] {
        if (menu) menu->ShowShopMenu();
    });
}

// Returns true only when the purchase went through. On a refusal it has already told the player
// which currency is short, so callers need no message of their own.
bool ObjectSelector::Buy(int index) {
    const ObjectToSelect& entry = Object[index];
    const int price = entry.ObjectUnlockPrice;
    // The dragon is kept before the price is taken: a killed app may give it unpaid, never take the price for nothing.
    const auto keep = [&] { Preferences::SetInt(UnlockKey(index), 1); };
    // Spending reward tickets is not reported to analytics.
    const auto pay = [&](Wallet::Currency currency, const char* shortage, const char* spent) {
        if (!Wallet::Buy(currency, price, keep)) {
            ShowShortage(shortage);
            return false;
        }
        if (spent) GameEvents::Spend("dragon_unlock", spent, price);
        return true;
    };
    switch (entry.unlockByCurrency) {
        case UnlockByCurrency::unlockByRewardAds:
            return pay(Wallet::Currency::RewardAds,
                       "You do not have enough Reward Videos Currency to purchase this item", nullptr);
        case UnlockByCurrency::unlockByGems:
            return pay(Wallet::Currency::Gems, "You do not have enough Gems to purchase this item", "gems");
        case UnlockByCurrency::unlockByCoins:
            return pay(Wallet::Currency::Coins, "You do not have enough Gold to purchase this item", "coins");
    }
    return false;
}

// The check for an unlocked dragon is made here and not in Unlock, which would charge for her
// again.
void ObjectSelector::UnlockPlayer() {
    if (!Object.empty() && !IsUnlocked(i)) Unlock(i);
}

void ObjectSelector::Unlock(int index) {
    // A refused purchase ends here: the page stays as it is and no unlock is announced.
    if (!Buy(index)) return;
    Initialize();
    OnObjectUnlock.Emit();
}

void ObjectSelector::UpGradeObject() {
    if (Object.empty()) return;
    Upgrade();
    Log::Info(Object[i].UpgradeAsset.FullyUpgraded() ? "This dragon is fully upgraded"
                                                     : "This dragon can grow further");
}

// Only opens a window: the full message, the shortage or a request to confirm. Coins are taken and
// the level raised later, in `confirm`.
void ObjectSelector::Upgrade() {
    const ObjectUpgrades& upgrades = Object[i].UpgradeAsset;
    const auto fullyUpgraded = [] {
        ModelWindowAsset::CreateModelWindow("Attention", "You have fully Upgraded this item", "OK", "Back");
    };
    if (upgrades.FullyUpgraded()) {
        fullyUpgraded();
        return;
    }
    const int price = upgrades.UpgradePrice();
    // Checked before asking, so that the player isn't offered an upgrade that can't be paid for.
    if (Wallet::Coins() < price) {
        ShowShortage("You do not have enough Gold to Upgrade this item");
        return;
    }
    // Names the upgrade about to be bought: at level 2 with a maximum of 5 it reads "upgrade 3 of
    // 5".
    const std::string body =
        Loc::T(Format("Upgrade {0} for {1} coins? (upgrade {2} of {3})", Trim(Object[i].ObjectNames), price,
                      upgrades.UpgradeLevel() + 1, upgrades.maxUpgradeLevel));
    // Runs after this method has returned, so it captures by value. The captured price is the one
    // the player read in the window.
    const auto confirm = [self = Ref(this), shown = i, price, fullyUpgraded] {
        // If the page has moved to another dragon in the meantime, nothing is bought.
        if (!self || self->i != shown) return;
        const ObjectUpgrades& upgrades = self->Object[shown].UpgradeAsset;
        // Asked again because the level may have risen since the window opened.
        if (upgrades.FullyUpgraded()) {
            fullyUpgraded();
            return;
        }
        // If the wallet refuses now, the action ends quietly, before the spending is reported or
        // the upgrade announced.
        if (!Wallet::Buy(Wallet::Currency::Coins, price, [&upgrades] { upgrades.OnUpgrade(); })) return;
        GameEvents::Spend("dragon_upgrade", "coins", price);
        // Refreshes the bars and the next price before listeners hear of the upgrade, so they find
        // the page up to date.
        self->Initialize();
        self->OnObjectUpgrade.Emit();
    };
    ModelWindowAsset::CreateModelWindow(Loc::T("Upgrade dragon"), body, Loc::T("Upgrade"), Loc::T("Cancel"), confirm);
}

}  // namespace vandrel
