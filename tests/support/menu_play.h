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

    static constexpr double kSettleSeconds = 0.6;

    /// Waits for what it opens to settle.
    void Go(std::string_view control, double seconds = kSettleSeconds) {
        Tap(control);
        Seconds(seconds);
    }

    /// The back key, as the menu's history takes it.
    void Back() {
        Press(Key::Escape);
        Seconds(kSettleSeconds);
    }

    /// From a fresh start, or from wherever the game has got to, to the home page.
    void GoHome() {
        Start(HasStarted() ? "MainMenu" : "");
        Seconds(kSettleSeconds);
        Go("START");
    }
};

}  // namespace vandrel
