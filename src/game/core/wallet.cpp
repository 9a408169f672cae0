/*
 * Passes payments and purchases on to the game manager, and brackets related changes so that they
 * are stored in one step. A transaction opens its hold on the manager where there is one, else on
 * the preferences.
 */
#include "game/core/wallet.h"

#include "engine/device/preferences.h"
#include "game/core/game_manager.h"

namespace vandrel::Wallet {

int Coins() { return GameManager::InstanceExists() ? GameManager::Instance()->CoinsCurrency() : 0; }

int Gems() { return GameManager::InstanceExists() ? GameManager::Instance()->GemsCurrency() : 0; }

void Pay(int coins, int gems) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    if (coins != 0) manager->AddCoins(coins);
    if (gems != 0) manager->AddGems(gems);
}

bool Buy(Currency currency, int price, const Action& keep) {
    GameManager* manager = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
    if (!manager || price < 0) return false;
    const int held = currency == Currency::Coins  ? manager->CoinsCurrency()
                     : currency == Currency::Gems ? manager->GemsCurrency()
                                                  : manager->RewardAdCurrency();
    // Holding exactly the price is enough: 50 coins buy an item for 50 and leave 0.
    if (held < price) return false;
    // Opened before keep runs and closed on return, after the price is taken, so it spans both.
    const Transaction together;
    keep();
    switch (currency) {
        case Currency::Coins: Pay(-price); break;
        case Currency::Gems: Pay(0, -price); break;
        // This sets the balance itself, where Pay adds a difference.
        case Currency::RewardAds: manager->SetRewardAdCurrency(held - price); break;
    }
    return true;
}

Transaction::Transaction() : manager(GameManager::InstanceExists() ? GameManager::Instance() : nullptr) {
    manager ? manager->Hold() : Preferences::HoldSaves();
}

Transaction::~Transaction() {
    if (manager) {
        manager->Commit();
        return;
    }
    Preferences::ReleaseSaves();
    Preferences::Save();
}

}  // namespace vandrel::Wallet
