/*
 * Shows and hides the menu's pages and fills their counters. Pages go through SetShown, and their
 * Show then refreshes the currency labels from Wallet and GameManager. Modal stands apart: it
 * switches its own object and its canvas group, outside the page history.
 */
#include "game/menu/menu_pages.h"

#include "engine/gui/toggle_group.h"
#include "engine/math/format.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/ui/ui_juice.h"

namespace vandrel {
namespace {

void CountCoinsAndGems(TextLabel* coins, TextLabel* gems) {
    UiJuice::CountTo(coins, Wallet::Coins());
    UiJuice::CountTo(gems, Wallet::Gems());
}

}  // namespace

// With a canvas, only the canvas is switched and the object's own active state is left alone.
void CanvasPage::SetShown(bool shown) {
    if (canvas) {
        canvas->SetEnabled(shown);
    } else {
        Owner().SetActive(shown);
    }
}

void SimpleMainMenuPage::Show() {
    SetShown(true);
    UiJuice::PageIn(this);
    UpdateCurrencyTexts();
}

void SimpleMainMenuPage::UpdateCurrencyTexts() {
    const GameManager* manager = GameManager::Instance();
    // Without a GameManager none of the labels is updated, not even the coins and gems that come
    // from Wallet.
    if (!manager) return;
    CountCoinsAndGems(currencyText, gemsCurrencyText);
    UiJuice::CountTo(rewardAdCurrencyText, manager->RewardAdCurrency());
    if (spinCurrencyText) spinCurrencyText->text = Format("SPINS:  {0}", manager->SpinCurrency());
}

void ShowShopMenu::Hide() {
    pageAnimation.Emit("HideMenu");
    SetShown(false);
}

void ShowShopMenu::Show() {
    pageAnimation.Emit("ShowMenu");
    SetShown(true);
    UpdateCurrencyTexts();
    // Sends each tab its present state although nothing changed, so that listeners bring their
    // content back in line with the toggles. Inactive groups are included, since a tab's content
    // may itself be hidden.
    for (const ToggleGroup* group : Owner().GetAllBelow<ToggleGroup>(Inactive::Include)) {
        for (const Toggle* tab : group->Members()) tab->changed.Emit(tab->IsOn());
    }
}

void ShowShopMenu::UpdateCurrencyTexts() {
    const GameManager* manager = GameManager::Instance();
    if (!manager) return;
    CountCoinsAndGems(currencyText, gemsCurrencyText);
    if (rewardAdsCurrencyText) rewardAdsCurrencyText->text = std::to_string(manager->RewardAdCurrency());
}

void ShowModeMenu::Show() {
    SetShown(true);
    if (currencyText) currencyText->text = std::to_string(Wallet::Coins());
}

void RewardUIWindow::Show() {
    SetShown(true);
    UpdateCurrencyTexts();
}

void RewardUIWindow::UpdateCurrencyTexts() { CountCoinsAndGems(currencyText, gemsCurrencyText); }

void ModelWindowScripts::OpenModelWIndowWithInstrustion(std::string title, std::string body, std::string acceptText,
                                                        std::string declineText) {
    // Unlike the counters, these four labels are used unchecked and must be set before the call.
    TitleText->text = std::move(title);
    BodyText->text = std::move(body);
    AcceptButtonText->text = std::move(acceptText);
    DeclineButtonText->text = std::move(declineText);
}

void Modal::CloseModal() {
    Owner().SetActive(false);
    DisableInteractivity();
}

void Modal::Show() {
    // Must come before EnableInteractivity, which skips a group that has not been found yet.
    LazyLoad();
    Owner().SetActive(true);
    EnableInteractivity();
}

void Modal::EnableInteractivity() {
    if (canvasGroup) canvasGroup->interactable = true;
}

void Modal::DisableInteractivity() {
    if (canvasGroup) canvasGroup->interactable = false;
}

// Looks only while the group is unset, so one assigned by the scene is kept.
void Modal::LazyLoad() {
    if (!canvasGroup) canvasGroup = Owner().Get<CanvasGroup>();
}

}  // namespace vandrel
