#pragma once

#include "engine/scene/signal.h"

/// The game manager's coins and gems, for code that must also work in a scene without one.
namespace vandrel::Wallet {

/// 0 without a game manager.
int Coins();
int Gems();

/// The one way to pay a reward: the coins, then the gems. Does nothing without a game manager.
void Pay(int coins, int gems = 0);

enum class Currency { Coins, Gems, RewardAds };

/// The one way to buy something that the preferences keep. `keep` records the item, which is on the disk before the
/// price is taken from the save: a kill in between gives the item unpaid rather than taking the price for nothing.
/// Returns false, keeping and taking nothing, when the player cannot afford it.
bool Buy(Currency currency, int price, const Action& keep);

}  // namespace vandrel::Wallet
