#pragma once

/// The game manager's coins and gems, for code that must also work in a scene without one.
namespace vandrel::Wallet {

/// 0 without a game manager.
int Coins();
int Gems();

/// The one way to pay a reward: the coins, then the gems. Does nothing without a game manager.
void Pay(int coins, int gems = 0);

/// Takes the price, or returns false and takes nothing when the player cannot afford it.
bool TrySpendCoins(int price);
bool TrySpendGems(int price);

}  // namespace vandrel::Wallet
