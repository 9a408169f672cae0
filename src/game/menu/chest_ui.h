#pragma once

#include <string>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"

namespace vandrel {

class TowerDefenseMainMenu;
class ParticleSystem;

struct reward {
    std::string rewardNameString;
    SpritePtr rewardSprite;
    int rewardCredits = 0;
};

/// A treasure chest of the shop, bought with gems.
struct Chest {
    enum class chestType { Legendary, Epic, Golden, Sliver, Wooden };

    /// Also the name that the spend event gives.
    std::string name;
    chestType Type = chestType::Wooden;
    SpritePtr closedChestImage, openedChestImage;
    int priceToPurchaseChest = 0;
    /// The first pays coins, the second gems.
    std::vector<reward> rewards;

    /// "Silver Chest" for the asset named "Sliver": English, the key that its labels are translated by, and the name of
    /// its card and button in every language.
    std::string DisplayName() const;
};

/// The chest page: each tap of the claim button opens the next reward of the bought chest, until the shop comes back.
/// Only a bought chest pays, each of its rewards once; what is left unclaimed when the page goes is paid then, and
/// what the app did not live to pay is paid at its next start.
class ChestUI : public Component {
public:
    static constexpr const char* kChestKey = "chestNumber";
    static constexpr float kCountSeconds = 1.2f;
    static constexpr float kCoinSoundSeconds = 0.08f;

    std::vector<Chest> chest;
    Ref<TextLabel> rewardCoinsText;
    Ref<Image> rewardCoinsImage, openChestImage, closeChestImage;
    /// Played from their start as a reward opens; both optional.
    Ref<Object> chestImageAnimation, rewardTextAnimation;
    Ref<Object> RewardObject;
    Ref<ParticleSystem> OpenChestParticles;
    Ref<TowerDefenseMainMenu> mainMenu;
    Ref<Button> claimRewardButton;

    /// The rewards of the bought chest that are not paid yet.
    static int Unpaid();

    void PurchaseChestButtonClick(int chestNumber);
    void OpenChest(int chestNumber);
    void ClaimNextReward();
    void OpenRewardUI();
    void CloseRewardUI();
    void PlayCoinsSound();

private:
    void OnStart() override;
    void OnDisable() override;

    void Purchase();
    void PayTheRest();
    Routine CountUp(reward shown);

    int rewardArryOrder = 0;
    /// The chest that was bought and not yet fully paid, or -1.
    int owed = -1;
    RoutineId counting = RoutineId::None;
};

}  // namespace vandrel
