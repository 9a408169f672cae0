/*
 * Opens the wheel with a set number of spins, taps through a spin and compares the balance with
 * the one worked out from the piece drawn. A spin is taken when the wheel starts, and its piece is
 * paid when the wheel stands, or at once when the page is left. Balances are read anew before a
 * spin, since a piece can itself give spins back.
 */
#include "engine/device/preferences.h"
#include "game/core/game_manager.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/menu/demo.h"
#include "game/menu/first_time_guide.h"
#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/model_window.h"
#include "support/menu_play.h"

namespace vandrel {
namespace {

class SpinPlay : public MenuPlayTest {
protected:
    static GameManager& Game() { return *GameManager::Instance(); }
    // Inactive objects are included because a test also asks for the drawn piece after the wheel's
    // page was left.
    static PrizeWheel& Wheel() { return *Find<PrizeWheel>(Inactive::Include); }

    void OpenWheel(int spins) {
        Preferences::SetInt(FirstTimeGuide::kStepKey, FirstTimeGuide::kDone);
        GoHome();
        Game().SetSpinCurrency(spins);
        Go("WHEEL");
    }

    // Hides the game's own Wallet inside this class, which is why Balance names that one with its
    // namespace.
    struct Wallet {
        int coins, gems, spins;
        auto operator<=>(const Wallet&) const = default;
    };
    static Wallet Balance() { return {vandrel::Wallet::Coins(), vandrel::Wallet::Gems(), Game().SpinCurrency()}; }
    // Works on a copy and goes by the label. A label outside these would change nothing, so the
    // first test checks the labels of all pieces before it spins.
    static Wallet After(Wallet before, const PrizeWheel::Piece& piece) {
        if (piece.Label == "Gold") before.coins += piece.Amount;
        if (piece.Label == "Gems") before.gems += piece.Amount;
        if (piece.Label.starts_with("Spin")) before.spins += piece.Amount;
        return before;
    }
};

TEST_F(SpinPlay, EverySpinCostsOneAndPaysItsPieceOnceTheWheelStands) {
    OpenWheel(3);
    EXPECT_TRUE(Shows("SPINS:  3"));
    for (const PrizeWheel::Piece& piece : Wheel().pieces) {
        EXPECT_THAT(piece.Label, testing::AnyOf("Gold", "Gems", "Spin", "Spins"));
    }
    for (int k = 0; k < 3; ++k) {
        const Wallet before = Balance();
        Go("Spin", 1);
        EXPECT_TRUE(Shows("SPINS: " + std::to_string(before.spins - 1)));
        EXPECT_TRUE(Shows("Spinning"));
        EXPECT_EQ(Balance(), (Wallet{before.coins, before.gems, before.spins - 1})) << "nothing is paid while it turns";
        // One second has passed since the tap, so a whole `spinSeconds` more reaches past the end
        // of the turn.
        Seconds(Wheel().spinSeconds);
        EXPECT_EQ(Balance(), After({before.coins, before.gems, before.spins - 1}, Wheel().Drawn()));
        EXPECT_TRUE(Shows("You have been rewarded with"));
        Go("Collect");
    }
}

TEST_F(SpinPlay, ThePrizeWindowSpeaksThePlayersLanguageFromItsFirstFrame) {
    OpenWheel(1);
    Loc::Set("es");
    Go("Spin", 1);
    Until([] { return ModelWindowAsset::IsOpen(); }, Wheel().spinSeconds, "the prize window");
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("Has recibido")));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("rewarded"))));
}

TEST_F(SpinPlay, ASpinLeftHalfWayPaysAtOnceAndOnlyOnce) {
    OpenWheel(1);
    const Wallet before = Balance();
    Go("Spin", 1);
    Press(Key::Escape);
    Seconds(0.6);
    EXPECT_EQ(Page(), "Main");
    const Wallet paid = After({before.coins, before.gems, 0}, Wheel().Drawn());
    EXPECT_EQ(Balance(), paid);
    // Long enough for the abandoned turn to have ended, so a second payment would show in the
    // balance below.
    Seconds(Wheel().spinSeconds);
    Go("WHEEL");
    EXPECT_EQ(Balance(), paid);
    EXPECT_TRUE(CanTap("Spin"));
}

TEST_F(SpinPlay, WithoutSpinsTheWindowOffersTheShop) {
    OpenWheel(0);
    Go("Spin");
    EXPECT_TRUE(Shows("0 Spins Left"));
    EXPECT_TRUE(Shows("SPINS: 0"));
    EXPECT_EQ(Game().SpinCurrency(), 0);
    Go("SHOP");
    EXPECT_EQ(Page(), "Shop");
}

}  // namespace
}  // namespace vandrel
