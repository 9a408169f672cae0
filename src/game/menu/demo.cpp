/*
 * Runs the prize wheel's page: it takes a spin, turns the wheel, then pays and announces the
 * prize. SpinTheWheel starts the wheel, owes the prize already drawn and takes one spin, all
 * inside one wallet transaction; the wheel's callback leads to Stopped, which pays the debt. The
 * debt lies in OwedPrizes and not in this component, so it can be paid without the page. Both
 * OnDisable and OnDestroy finish the wheel, so that no spin is left turning behind a page that has
 * gone.
 */
#include "game/menu/demo.h"

#include "engine/device/log.h"
#include "engine/math/format.h"
#include "game/core/game_manager.h"
#include "game/core/wallet.h"
#include "game/menu/owed_prizes.h"
#include "game/menu/sound_manager.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/model_window.h"

namespace vandrel {
namespace {

constexpr const char* kOwedSpin = "Wheel";

// Without a GameManager the count reads as 0.
int Spins() { return GameManager::InstanceExists() ? GameManager::Instance()->SpinCurrency() : 0; }

}  // namespace

void Demo::OnStart() {
    if (remainingSpinsText) remainingSpinsText->text = "SPINS:  " + std::to_string(Spins());
    if (uiSpinButton) uiSpinButton->clicked.Connect(this, &Demo::SpinTheWheel);
}

void Demo::OnDisable() {
    if (prizeWheel) prizeWheel->Finish();
}

void Demo::OnDestroy() {
    if (prizeWheel) prizeWheel->Finish();
}

void Demo::ShowSpins() const {
    if (remainingSpinsText) remainingSpinsText->text = "SPINS: " + std::to_string(Spins());
}

void Demo::SpinTheWheel() {
    // One spin at a time: kOwedSpin is a single key, shared by all the wheel's prizes.
    if (!prizeWheel || prizeWheel->IsSpinning()) return;
    GameManager* game = GameManager::Instance();
    if (!game || game->SpinCurrency() <= 0) {
        ShowSpins();
        ModelWindowAsset::CreateModelWindow("0 Spins Left", "You do not have any spin left shop and spin the wheel",
                                            "SHOP", "Back", [menu = mainMenu] {
                                                // The Ref is copied into the window's callback and
                                                // tested there, as the menu may be gone by the time
                                                // of the answer.
                                                if (menu) menu->ShowShopMenu();
                                            });
        return;
    }
    // The drawn prize is owed in the same change that takes the spin, so that a kill while it turns loses neither.
    const Wallet::Transaction together;
    // Must come before the two changes below: it draws the prize that Drawn returns, and when it
    // refuses, nothing has been owed or taken yet.
    if (!prizeWheel->Spin([self = Ref(this)](const PrizeWheel::Piece& piece) {
            // Paid even when the page has gone with its scene.
            if (self) return self->Stopped(piece);
            OwedPrizes::Pay(kOwedSpin);
        }))
        return;
    Owe(prizeWheel->Drawn());
    game->AddSpins(-1);
    OnSpinStart.Emit();
    // Stays locked until Stopped unlocks it.
    if (uiSpinButton) uiSpinButton->interactable = false;
    if (uiSpinButtonText) uiSpinButtonText->text = "Spinning";
    ShowSpins();
}

void Demo::Stopped(const PrizeWheel::Piece& piece) {
    Log::Info(Format("Wheel stopped on {0}: {1} {2} ({3}%)", piece.Index, piece.Label, piece.Amount, piece.Chance));
    if (uiSpinButton) uiSpinButton->interactable = true;
    if (uiSpinButtonText) uiSpinButtonText->text = "Spin";
    OnSpinEnd.Emit();
    Quillon::SoundManager::Play(&Quillon::SoundManager::rewarded);
    // Paid before the count is shown again, so that won spins are in it: with 3 spins, one is
    // taken, and a prize of 2 brings the label to 4.
    OwedPrizes::Pay(kOwedSpin);
    ShowSpins();
    // A page that is going pays without a word.
    if (!Owner().IsActiveInTree()) return;
    ModelWindowAsset::CreateModelWindow(
        "Rewarded!", Format("You have been rewarded with {0} {1}", piece.Amount, piece.Label), "Collect", "Close");
}

// The label's exact text, capitals included, chooses the currency, and the player sees the same
// text in the reward window. Renaming a piece therefore means changing this too: an unknown label
// is logged, owes nothing and returns false.
bool Demo::Owe(const PrizeWheel::Piece& piece) {
    OwedPrizes::Prize prize;
    if (piece.Label == "Gold") {
        prize.coins = piece.Amount;
    } else if (piece.Label == "Gems") {
        prize.gems = piece.Amount;
    } else if (piece.Label == "Spin" || piece.Label == "Spins") {
        prize.spins = piece.Amount;
    } else {
        Log::Warning("Wheel prize not handled: " + piece.Label);
        return false;
    }
    OwedPrizes::Owe(kOwedSpin, prize);
    return true;
}

}  // namespace vandrel
