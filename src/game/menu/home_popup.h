#pragma once

#include <string>
#include <vector>

#include "game/ui/ui_kit.h"

namespace vandrel {

class TowerDefenseMainMenu;

/// The home page, the child "Main" of the menu, is showing, and no panel or window covers it.
bool HomePageShows(const TowerDefenseMainMenu& menu);

struct HomePopupButton {
    std::string label;
    UiKit::Style style;
    Vec2 size;
    /// From the panel's bottom centre.
    Vec2 position;
    Action action;
    /// Pressed by the back key too.
    bool onBack = false;
};

/// A popup over the menu, in front of its pages, with a centred message and buttons. Each button closes the popup, by
/// `close`, before its action. Returns the popup's root.
Object& ShowHomePopup(TowerDefenseMainMenu& menu, const UiThemePtr& theme, std::string name, Vec2 panelSize,
                      const std::string& title, std::string body, float bodyHeight,
                      std::vector<HomePopupButton> buttons, Action close);

}  // namespace vandrel
