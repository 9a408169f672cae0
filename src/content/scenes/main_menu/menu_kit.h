#pragma once

#include "game/menu/tower_defense_main_menu.h"
#include "game/ui/ui_kit.h"
#include "game/world/open_world_mode_launcher.h"

// What the pages of the main menu are made of. The canvas is at least 1920 by 1080: wider at 21:9, taller at 4:3.

namespace vandrel {

/// The menu while it is being built.
struct MenuScene {
    /// The canvas, with the controller on it and a child for each page. Panels and helpers go on it too.
    Object& root;
    TowerDefenseMainMenu& controller;
    OpenWorldModeLauncher& launcher;

    /// A button's action that runs one of the controller's: `menu.Call(&TowerDefenseMainMenu::OpenSpinPage)`.
    Action Call(void (TowerDefenseMainMenu::*operation)()) const {
        return [target = Ref(controller), operation] { ((*target).*operation)(); };
    }
};

/// They follow the wallet by themselves.
struct WalletLabels {
    TextLabel& coins;
    TextLabel& gems;
    TextLabel& tickets;
};

struct PageFrame {
    /// Hidden. Add the page's component to it.
    Object& root;
    /// The room below the title bar: kPageContentSize on every screen, and centred.
    UiRect& content;
    Button& backButton;
    WalletLabels wallet;
};

inline constexpr Vec2 kPageContentSize{1800, 880};

/// A hidden, empty child of the menu that fills the screen.
Object& AddBlankPage(const MenuScene& menu, std::string name);

/// A blank page with a "Background" over the landscape, a back button, a title and the wallet.
PageFrame AddPageFrame(const MenuScene& menu, std::string name, std::string title);

/// Makes an object a SimpleMainMenuPage, or a page derived from that, with its counters wired.
template <class Page = SimpleMainMenuPage>
Page& AddPage(Object& root, const WalletLabels& wallet) {
    Page& page = root.Add<Page>();
    page.currencyText = wallet.coins;
    page.gemsCurrencyText = wallet.gems;
    page.rewardAdCurrencyText = wallet.tickets;
    return page;
}

/// Three counters in the top right corner, ending `rightMargin` from the edge.
WalletLabels AddWallet(Object& page, float rightMargin);

/// A picture, named by its sprite and sliced if that has a border.
Image& AddPicture(UiNode parent, std::string name, std::string_view sprite, Color color = kWhite);

/// Darkens one edge of a page, fading out over `height`.
void AddShade(UiNode page, bool top, float height, float alpha);

/// One outlined line in the title font, which shrinks to fit.
RichLabel& AddCaption(UiNode parent, std::string text, float size, Color color = kWhite, Align align = Align::Center);

/// Makes any picture a button that gives way when pressed. It makes no sound of its own.
Button& MakeButton(Image& face, Action onClick);

/// A round button with a white icon.
Button& AddRoundButton(UiNode parent, std::string name, std::string_view icon, Action onClick);

/// A silent button with a large label, for the one thing that a page is for.
Button& AddBigButton(UiNode parent, std::string label, UiKit::Style style, Vec2 size, Action onClick);

}  // namespace vandrel
