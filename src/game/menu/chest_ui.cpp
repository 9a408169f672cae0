/*
 * Runs the purchase of a chest and the page that reveals its rewards one tap at a time. The chosen
 * chest's number travels through the preferences under kChestKey, from the shop button to Purchase
 * and on to ClaimNextReward, while the debts themselves lie in OwedPrizes. Purchase records the
 * debts, takes the gems, opens the page and then marks the chest as owed; only that mark lets a
 * claim pay. ClaimNextReward pays first and then starts CountUp, which moves on to the next reward
 * when its animation ends. Leaving the page or buying again settles whatever is left.
 */
#include "game/menu/chest_ui.h"

#include <cmath>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/render/particles.h"
#include "game/core/game_events.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/owed_prizes.h"
#include "game/menu/sound_manager.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/model_window.h"
#include "game/ui/ui_node.h"
#include "toolkit/tween/tween.h"

namespace vandrel {
namespace {

// Capped at the number of entries in kOwedReward. A chest with one reward owes coins only; in a
// chest with three, the third is shown but not paid.
int PaidRewardsOf(const Chest& chest) { return std::min<int>(2, std::ssize(chest.rewards)); }

/// The first reward pays coins, the second gems; each is owed on its own.
constexpr const char* kOwedReward[]{"ChestCoins", "ChestGems"};

// An object counts as being within itself, so in OnStart the claim button's own graphics go on
// catching taps.
bool IsWithin(const Object& object, const Object& ancestor) {
    for (const Object* up = &object; up; up = up->Parent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

/// From its start: a small pop.
void Replay(Object* animated) {
    if (!animated) return;
    // A pop still under way would go on driving the same scale as the new one.
    Tweens::Kill(*animated);
    animated->SetLocalScale(0.6f);
    Tweens::Scale(*animated, Vec3(1), {.seconds = 0.35f, .ease = Ease::OutBack});
}

}  // namespace

std::string Chest::DisplayName() const { return (name == "Sliver" ? std::string("Silver") : name) + " Chest"; }

// Asks OwedPrizes and not a ChestUI, so it needs no chest page to answer.
int ChestUI::Unpaid() {
    return static_cast<int>(std::ranges::count_if(kOwedReward, [](const char* r) { return OwedPrizes::Owes(r); }));
}

void ChestUI::OnStart() {
    SetShown(RewardObject, false);
    SetShown(closeChestImage ? &closeChestImage->Owner() : nullptr, true);
    SetShown(openChestImage ? &openChestImage->Owner() : nullptr, false);
    if (!claimRewardButton || !claimRewardButton->Owner().Parent()) return;
    // Whatever lies over the claim button lets the taps through.
    for (Graphic* graphic : claimRewardButton->Owner().Parent()->GetAllBelow<Graphic>(Inactive::Include)) {
        if (!IsWithin(graphic->Owner(), claimRewardButton->Owner())) graphic->catchesPointer = false;
    }
}

void ChestUI::OnDisable() { PayTheRest(); }

void ChestUI::PurchaseChestButtonClick(int chestNumber) {
    if (chestNumber < 0 || chestNumber >= std::ssize(chest)) return;
    // Purchase reads the number back from here once the player confirms.
    Preferences::SetInt(kChestKey, chestNumber);
    const Chest& bought = chest[chestNumber];
    ModelWindowAsset::CreateModelWindow(
        Loc::T("Open chest"),
        Loc::T(Format("Open the {0} for {1} gems?", bought.DisplayName(), bought.priceToPurchaseChest)), Loc::T("Open"),
        Loc::T("Cancel"), [self = Ref(this)] {
            // The window can outlast this page; the Ref is then empty and the answer does nothing.
            if (self) self->Purchase();
        });
}

void ChestUI::Purchase() {
    const int n = Preferences::GetInt(kChestKey);
    if (n < 0 || n >= std::ssize(chest)) return;
    const Chest& bought = chest[n];
    // The balance is checked when the player confirms, not when the window opens, so it is the
    // present one that counts.
    if (Wallet::Gems() < bought.priceToPurchaseChest) {
        ModelWindowAsset::CreateModelWindow(Loc::T("Not enough gems"),
                                            Loc::T(Format("Not enough gems for the {0}.", bought.DisplayName())),
                                            Loc::T("Shop"), Loc::T("Back"), [menu = mainMenu] {
                                                // In the shop already: showing it again would stand it twice in
                                                // the history, and the next step back would seem to do nothing.
                                                if (menu && menu->CurrentPage() != menu->ShopSelectMenu.Get()) {
                                                    menu->ShowShopMenu();
                                                }
                                            });
        return;
    }
    // Chests share the same two debt keys, so an earlier chest is settled before the new debts are
    // written.
    PayTheRest();
    // The rewards are owed before the gems are taken, so that a kill before the last claim loses neither.
    Wallet::Buy(Wallet::Currency::Gems, bought.priceToPurchaseChest, [&bought] {
        for (int r = 0; r < PaidRewardsOf(bought); ++r) {
            const int amount = bought.rewards[r].rewardCredits;
            OwedPrizes::Owe(kOwedReward[r],
                            r == 0 ? OwedPrizes::Prize{.coins = amount} : OwedPrizes::Prize{.gems = amount});
        }
    });
    OpenChest(n);
    // Set here and not in OpenChest, which can also show a chest that nobody bought.
    owed = n;
    GameEvents::Spend("chest_" + bought.name, "gems", bought.priceToPurchaseChest);
}

void ChestUI::OpenChest(int chestNumber) {
    if (chestNumber < 0 || chestNumber >= std::ssize(chest)) return;
    Preferences::SetInt(kChestKey, chestNumber);
    const Chest& shown = chest[chestNumber];
    if (openChestImage) openChestImage->sprite = shown.openedChestImage;
    if (closeChestImage) closeChestImage->sprite = shown.closedChestImage;
    SetShown(closeChestImage ? &closeChestImage->Owner() : nullptr, true);
    SetShown(openChestImage ? &openChestImage->Owner() : nullptr, false);
    SetShown(RewardObject, false);
    // A chest opened afresh starts at its first reward, however the last one was left.
    rewardArryOrder = 0;
    // ClaimNextReward locks the button and CountUp unlocks it; a count that did not reach its end
    // would leave it locked for this chest.
    if (claimRewardButton) claimRewardButton->interactable = true;
    if (mainMenu) mainMenu->OpenChestPage();
}

void ChestUI::ClaimNextReward() {
    const int n = Preferences::GetInt(kChestKey);
    if (n < 0 || n >= std::ssize(chest)) return;
    const Chest& opened = chest[n];
    // The tap after the last reward closes the page: with two rewards, that is the third tap. The
    // state is cleared before closing, so that an OnDisable caused by it finds no chest marked as
    // owed.
    if (rewardArryOrder >= std::ssize(opened.rewards)) {
        owed = -1;
        rewardArryOrder = 0;
        CloseRewardUI();
        return;
    }
    // Only the chest that was bought pays; a page shown again without a purchase shows its rewards for nothing.
    if (owed == n && rewardArryOrder < PaidRewardsOf(opened)) OwedPrizes::Pay(kOwedReward[rewardArryOrder]);

    const reward& next = opened.rewards[rewardArryOrder];
    // Locked until the count ends, because rewardArryOrder moves on only there: a tap in between
    // would open the same reward again.
    if (claimRewardButton) claimRewardButton->interactable = false;
    SetShown(RewardObject, true);
    Replay(chestImageAnimation);
    Replay(rewardTextAnimation);
    SetShown(openChestImage ? &openChestImage->Owner() : nullptr, true);
    SetShown(closeChestImage ? &closeChestImage->Owner() : nullptr, false);
    if (OpenChestParticles) {
        OpenChestParticles->Owner().SetActive(true);
        OpenChestParticles->Play();
    }
    if (rewardCoinsText) rewardCoinsText->text = Format("{0} {1}", next.rewardCredits, next.rewardNameString);
    // Two counts running together would each advance rewardArryOrder, and a reward would be
    // skipped.
    StopRoutine(counting);
    counting = Run(CountUp(next));
}

void ChestUI::PayTheRest() {
    // The keys are settled before `owed` is looked at, so debts that this instance has no mark for
    // are paid as well.
    for (const char* r : kOwedReward) OwedPrizes::Pay(r);
    if (owed < 0) return;
    owed = -1;
    rewardArryOrder = 0;
}

// The reward is taken by value: the routine lives across frames, and a reference could outlive the
// chest list's entry.
Routine ChestUI::CountUp(reward shown) {
    if (rewardCoinsImage) rewardCoinsImage->sprite = shown.rewardSprite;
    float t = 0;
    // Starts at the full interval, so the first sound plays on the first pass.
    float sinceSound = kCoinSoundSeconds;
    while (t < kCountSeconds) {
        if (sinceSound >= kCoinSoundSeconds) {
            PlayCoinsSound();
            sinceSound = 0;
        }
        const float share = std::clamp(t / kCountSeconds, 0.0f, 1.0f);
        // At 0.3 of 1.2 seconds the share is 0.25, so a reward of 200 shows 50.
        if (rewardCoinsText)
            rewardCoinsText->text = std::to_string(static_cast<int>(std::nearbyint(share * shown.rewardCredits)));
        co_await NextFrame();
        t += Time::RealDelta();
        sinceSound += Time::RealDelta();
    }
    // The loop stops before the share is drawn at 1, so the exact amount is written here.
    if (rewardCoinsText) rewardCoinsText->text = std::to_string(shown.rewardCredits);
    ++rewardArryOrder;
    if (OpenChestParticles) OpenChestParticles->Owner().SetActive(false);
    if (claimRewardButton) claimRewardButton->interactable = true;
}

void ChestUI::OpenRewardUI() {
    if (mainMenu) mainMenu->OpenChestPage();
}

void ChestUI::CloseRewardUI() {
    if (!mainMenu) return;
    // Back to the shop, forgetting the chest page, so that the back key from there leads home.
    if (mainMenu->ShopSelectMenu) return mainMenu->Back(*mainMenu->ShopSelectMenu);
    mainMenu->ShowShopMenu();
}

void ChestUI::PlayCoinsSound() { Quillon::SoundManager::Play(&Quillon::SoundManager::coin); }

}  // namespace vandrel
