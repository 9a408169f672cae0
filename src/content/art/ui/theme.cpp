/*
 * Gathers the sprites, colours and fonts of the interface into one UiTheme that its users share.
 * The first call of StandardTheme runs MakeTheme, which looks up each sprite by name; later calls
 * hand out the same object. The names have to match those that RegisterSprites gives out, so that
 * has to run before the first call.
 */
#include "content/art/ui/theme.h"

#include "content/art/ui/tones.h"

namespace vandrel {
namespace {

UiTheme MakeTheme() {
    UiTheme theme;
    theme.popup = FindSprite("popup");
    theme.dim = FindSprite("blank");
    theme.ribbon = FindSprite("ribbon");
    theme.ribbonRed = FindSprite("ribbon_red");
    theme.row = FindSprite("row");
    theme.rowHighlight = FindSprite("row_highlight");
    theme.tag = FindSprite("tag");
    theme.buttonGreen = FindSprite("button_green");
    theme.buttonYellow = FindSprite("button_yellow");
    theme.buttonGray = FindSprite("button_gray");
    theme.buttonRed = FindSprite("button_red");
    theme.buttonBlue = FindSprite("button_blue");
    theme.circleButton = FindSprite("button_round_purple");
    theme.sliderFrame = FindSprite("slider_frame");
    theme.sliderFill = FindSprite("slider_fill");
    theme.sliderHandle = FindSprite("slider_handle");
    theme.iconSettings = FindSprite("icon_white_settings");
    theme.iconContinue = FindSprite("icon_white_play");
    theme.iconRestart = FindSprite("icon_white_restart");
    theme.iconExit = FindSprite("icon_white_exit");
    theme.iconHome = FindSprite("icon_white_home");
    theme.iconClose = FindSprite("icon_white_close");
    theme.iconPhoto = FindSprite("icon_white_photo");
    theme.iconGem = FindSprite("icon_gem");
    theme.iconCoin = FindSprite("icon_coin");
    theme.iconRoar = FindSprite("icon_white_roar");
    theme.hudCircle = FindSprite("hud_circle");
    theme.hudPill = FindSprite("hud_pill");
    theme.hudBarFill = FindSprite("hud_bar_fill");
    theme.hudSwap = FindSprite("icon_white_swap");
    theme.hudArrow = FindSprite("icon_white_pointer");

    theme.popupBorderScale = 1;
    theme.buttonLift = 8;
    // The fourth value is the opacity: at 0.76, about a quarter of what lies behind still shows
    // through.
    theme.dimColor = {0.04f, 0.01f, 0.13f, 0.76f};
    theme.mutedColor = {0.76f, 0.71f, 0.88f};
    theme.font = Font::Text;
    theme.titleFont = Font::Title;
    theme.fontOutline = TextEdge{UiArt::kInk, 3};
    return theme;
}

}  // namespace

UiThemePtr StandardTheme() {
    // A local static is set up once, even if several threads make the first call together. The
    // theme is const because all holders of the pointer see the same object.
    static const UiThemePtr theme = std::make_shared<const UiTheme>(MakeTheme());
    return theme;
}

}  // namespace vandrel
