/*
 * Tells whether the home page is in plain view, and builds message popups over the menu from a
 * list of buttons. It keeps no state of its own: the caller holds the returned root and decides in
 * `close` how it goes away.
 */
#include "game/menu/home_popup.h"

#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/menu_panel_base.h"
#include "game/ui/model_window.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {
namespace {

constexpr float kBodySize = 32;
constexpr float kBodyWidth = 820;
constexpr Vec2 kBodyPosition{0, 30};

}  // namespace

bool HomePageShows(const TowerDefenseMainMenu& menu) {
    const Object* home = menu.Owner().FindChild("Main");
    // A menu without a "Main" child counts as not showing.
    if (!home || !home->IsActiveInTree() || ModelWindowAsset::IsOpen()) return false;
    // The menu's panels open over the home page, on its own canvas.
    return std::ranges::none_of(FindAll<MenuPanelBase>(), [](const MenuPanelBase* panel) { return panel->IsOpen(); });
}

Object& ShowHomePopup(TowerDefenseMainMenu& menu, const UiThemePtr& theme, std::string name, Vec2 panelSize,
                      const std::string& title, std::string body, float bodyHeight,
                      std::vector<HomePopupButton> buttons, Action close) {
    // Has to come before the popup is built, since the text colour and the other parts are picked
    // from the current theme.
    if (theme) UiTheme::SetCurrent(theme);
    UiRect& panel = UiKit::Popup(menu.Owner(), std::move(name), panelSize.x, panelSize.y, title);
    // The kit hands back the inner panel. Its parent is the whole popup, which is what has to be
    // moved in front and later destroyed.
    Object& root = *panel.Owner().Parent();
    RichLabel& text =
        UiKit::Text(panel, std::move(body), kBodySize, UiTheme::Pick(&UiTheme::textColor, kWhite), Align::Center);
    RectOf(text).Place({0.5f, 0.5f}, kBodyPosition, {kBodyWidth, bodyHeight});
    for (HomePopupButton& button : buttons) {
        Button& made = UiKit::Btn(panel, button.label, button.style, button.size.x, button.size.y,
                                  [close, action = std::move(button.action)] {
                                      // Closing first lets the action load a scene or open another
                                      // popup without this one in the way. An empty action makes a
                                      // button that only closes.
                                      close();
                                      if (action) action();
                                  });
        RectOf(made).Place({0.5f, 0}, button.position, button.size);
        if (button.onBack) made.Owner().Add<KeyShortcut>().keys = {Key::Escape};
    }
    root.SetSiblingIndex(static_cast<int>(root.Parent()->Children().size()) - 1);
    return root;
}

}  // namespace vandrel
