/*
 * Polls the wallet and rewrites the label only when the amount differs from the last one seen.
 */
#include "game/ui/coin_counter.h"

#include "engine/gui/label.h"
#include "game/core/wallet.h"

namespace vandrel {

void CoinCounter::OnUpdate() {
    const int coins = Wallet::Coins();
    if (std::exchange(shown, coins) == coins) return;
    if (auto* label = Owner().GetBelow<TextLabel>()) label->text = std::to_string(coins);
}

}  // namespace vandrel
