#pragma once

#include "engine/scene/component.h"
#include "game/core/game_manager.h"
#include "game/ui/ui_juice.h"

namespace vandrel {

/// Makes the label on its object count along with one balance, whoever changes that while the page is showing.
class WalletCounter : public Component {
public:
    using Balance = int (GameManager::*)() const;

    explicit WalletCounter(Balance watched) : balance(watched) {}

private:
    void OnUpdate() override {
        const GameManager* manager = GameManager::Instance();
        if (!manager || (manager->*balance)() == shown) return;
        shown = (manager->*balance)();
        UiJuice::CountTo(Owner().Get<TextLabel>(), shown);
    }

    Balance balance;
    int shown = -1;
};

}  // namespace vandrel
