#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/signal.h"

namespace vandrel {
class GameManager;
}

/// The game manager's coins and gems, for code that must also work in a scene without one.
namespace vandrel::Wallet {

/// 0 without a game manager.
int Coins();
int Gems();

/// The one way to pay a reward: the coins, then the gems. Does nothing without a game manager.
void Pay(int coins, int gems = 0);

enum class Currency { Coins, Gems, RewardAds };

/// The one way to buy something that the preferences keep. `keep` records the item, which is stored in one
/// transaction with the price taken. Returns false, keeping and taking nothing, when the player cannot afford it.
bool Buy(Currency currency, int price, const Action& keep);

/// What the wallet and the preferences take in while it lives is stored as one change when it ends: a kill at any
/// moment keeps all of it or none, so that a prize and the mark that it was given are stored together. Open it before
/// the first change of such a pair, and end it before any wait. Transactions nest.
class Transaction {
public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    /// Null in a scene without a game manager, where only the preferences are held.
    Ref<GameManager> manager;
};

}  // namespace vandrel::Wallet
