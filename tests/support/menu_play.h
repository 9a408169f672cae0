#pragma once

#include <string>
#include <string_view>

#include "game/menu/tower_defense_main_menu.h"
#include "support/fixtures.h"

namespace vandrel {

/// The main menu as a player walks it: each step is a touch, then a wait for the page to settle.
class MenuPlayTest : public PlayTest {
protected:
    static TowerDefenseMainMenu& Menu() { return *Find<TowerDefenseMainMenu>(); }
    static std::string Page() { return Menu().CurrentPage()->Name(); }

    /// Waits for what it opens to settle.
    void Go(std::string_view control) {
        Tap(control);
        Seconds(0.6);
    }

    /// From a fresh start to the home page.
    void GoHome() {
        Start();
        Seconds(0.6);
        Go("START");
    }
};

}  // namespace vandrel
