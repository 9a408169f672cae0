#pragma once

#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "game/progress/object_upgrades.h"

namespace vandrel {

class TowerDefenseMainMenu;

enum class UnlockByCurrency { unlockByCoins, unlockByGems, unlockByRewardAds };

/// One dragon of the roster as the picker offers her.
struct ObjectToSelect {
    /// Shown while she is the one on the page; may be empty.
    Ref<Object> ObjectToSelectInGame;
    std::string ObjectNames;
    UnlockByCurrency unlockByCurrency = UnlockByCurrency::unlockByCoins;
    int ObjectUnlockPrice = 0;
    ObjectUpgrades UpgradeAsset;
    /// English; translated when shown.
    std::string ObjectInfo;
    /// "Common", "Rare" or "Legendry".
    std::string ObjecatRule;
    SpritePtr ObjectIcon;
    /// 1 bite; 2 bite and fireballs; 3 or more adds fire breath.
    int weaponsUnlocked = 1;
};

/// The dragon page: one dragon of the roster at a time, with the buttons that unlock, upgrade and choose her. The
/// choice is the preference ObjectName, which every flying scene reads.
class ObjectSelector : public Component {
public:
    static constexpr const char* kWeaponsKey = "weaponsUnlocked";
    static constexpr const char* kRarityKey = "Royality";
    /// These are unlocked from the start, when the roster has them.
    static constexpr int kFreeEntries[] = {0, 13, 15};

    std::vector<ObjectToSelect> Object;
    std::string ObjectName = "Dragons";

    Ref<Button> UnlockPlayerBtn, PlayBtn, UpgradeBtn;
    Ref<TextLabel> UnlockPlayerText;
    Ref<Image> unlockCurrencyImage, objectIcon;
    /// Optional: the upgrade price's coin, hidden once nothing is left to buy.
    Ref<Image> upgradeCurrencyImage;
    /// Optional: "3 / 16", where the shown dragon stands in the roster.
    Ref<TextLabel> positionText;
    SpritePtr coinsSprite, gemSprite, rewardAdSprite;
    /// The last shows stamina.
    Ref<Slider> healthSlider, attackSlider, damageSlider, defenseSlider, magicDefenseSlider;
    Ref<TextLabel> UpgradePriceText, ObjectNameText, ObjectInfoText, ObjectRuleText, totalDamageText;
    Ref<vandrel::Object> meleeAbility, fireballAbility, breathAbility;
    Ref<TowerDefenseMainMenu> mainMenu;
    Signal<> OnObjectUnlock, OnObjectUpgrade;
    /// Raised when a dragon is chosen for play.
    Signal<> OnObjectChosen;

    int CurrentIndex() const { return i; }
    /// The stored choice, or 0 when it names no entry.
    int ChosenIndex() const;
    bool IsUnlocked(int index) const;

    void ShowNextObject();
    void ShowPreviousObject();
    void SelectButton(int ObjectIndex);
    /// Stores the shown dragon as the choice, with her attacks and rarity, and saves.
    void SelectPlayerToPlay();
    void UnlockPlayer();
    void UpGradeObject();
    /// Shows the attack icons of the shown dragon's rarity. Only a choice stores the rarity, so browsing leaves the
    /// chosen dragon's attacks alone.
    void SelectRoyality();
    /// Redraws the page for the shown dragon.
    void Initialize();

private:
    void OnStart() override;

    void Show(int index);
    void Upgrade();
    void Unlock(int index);
    bool Buy(int index);
    void ShowShortage(const std::string& body);
    std::string UnlockKey(int index) const;

    int i = 0;
};

}  // namespace vandrel
