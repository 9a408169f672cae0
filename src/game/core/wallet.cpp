#include "game/core/wallet.h"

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

bool TrySpendCoins(int price) {
    if (!GameManager::InstanceExists() || Coins() < price) return false;
    Pay(-price);
    return true;
}

bool TrySpendGems(int price) {
    if (!GameManager::InstanceExists() || Gems() < price) return false;
    Pay(0, -price);
    return true;
}

}  // namespace vandrel::Wallet
