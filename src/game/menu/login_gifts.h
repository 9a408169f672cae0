#pragma once

#include <string>

#include "engine/device/clock.h"
#include "engine/scene/object.h"
#include "game/ui/ui_theme.h"

namespace vandrel {

class TowerDefenseMainMenu;

/// Counts the days in a row on which the menu is opened. Days 3 and 7 of every week of the streak bring a gift, handed
/// out two seconds after the home page shows.
class LoginGifts : public Component {
public:
    static constexpr const char* StreakKey = "Login_Streak";
    static constexpr const char* LastKey = "Login_Last";
    static constexpr const char* PendingKey = "Login_Gift";
    static constexpr const char* MoonlitKey = "Skin_Moonlit";
    static constexpr float kDelaySeconds = 2;
    static constexpr int kAllDecoratedGems = 20;
    static constexpr int kMoonlitOwnedGems = 40;

    UiThemePtr theme;
    Ref<TowerDefenseMainMenu> mainMenu;

    static int Streak();
    static void RecordLogin(DateTime now);
    /// Hands out the gift of a day and shows it; returns its text.
    std::string Give(int day);
    bool PopupOpen() const { return popup != nullptr; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void Show(int day, const std::string& gift);

    Ref<Object> popup;
    float homeTime = 0;
};

}  // namespace vandrel
