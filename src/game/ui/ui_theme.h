#pragma once

#include <memory>
#include <optional>

#include "engine/gui/label.h"

namespace vandrel {

struct UiTheme;
using UiThemePtr = std::shared_ptr<const UiTheme>;

/// The look of every screen built in code. Any sprite or font may be missing: each reader has a fallback.
struct UiTheme {
    /// The active theme, or null. It outlasts scene loads.
    static const UiTheme* Current() { return current.get(); }
    /// Null is ignored, so a component can pass on its own `theme` whether it has one or not.
    static void SetCurrent(UiThemePtr theme) {
        if (theme) current = std::move(theme);
    }
    /// A sprite of the active theme, or null: `UiTheme::Pick(&UiTheme::iconCoin)`.
    static SpritePtr Pick(SpritePtr UiTheme::*sprite) { return current ? (*current).*sprite : nullptr; }
    static Color Pick(Color UiTheme::*color, Color fallback = kWhite) { return current ? (*current).*color : fallback; }

    SpritePtr popup;
    float popupBorderScale = 0.55f;
    SpritePtr dim;
    Color dimColor{0, 0, 0, 0.72f};
    SpritePtr ribbon;
    SpritePtr ribbonRed;
    SpritePtr row;
    SpritePtr rowHighlight;
    SpritePtr tag;

    SpritePtr buttonGreen;
    SpritePtr buttonYellow;
    SpritePtr buttonGray;
    SpritePtr buttonRed;
    SpritePtr buttonBlue;
    /// How far a full-sized button's face lies above its middle, because of its lower lip.
    float buttonLift = 0;
    SpritePtr circleButton;
    SpritePtr sliderFrame;
    SpritePtr sliderFill;  ///< Also the pip.
    SpritePtr sliderHandle;

    SpritePtr iconSettings;
    SpritePtr iconContinue;
    SpritePtr iconRestart;
    SpritePtr iconExit;
    SpritePtr iconHome;
    SpritePtr iconClose;
    SpritePtr iconPhoto;
    SpritePtr iconGem;
    SpritePtr iconCoin;
    SpritePtr iconRoar;

    SpritePtr hudCircle;
    SpritePtr hudPill;
    SpritePtr hudBarFill;
    SpritePtr hudSwap;
    SpritePtr hudArrow;  ///< Points right.

    std::optional<Font> font;
    std::optional<Font> titleFont;
    std::optional<TextEdge> fontOutline;

    Color titleColor{1, 0.86f, 0.55f};
    Color textColor{0.93f, 0.91f, 0.97f};
    Color mutedColor{0.66f, 0.63f, 0.74f};
    Color goodColor{0.55f, 1, 0.55f};

private:
    static inline UiThemePtr current;
};

}  // namespace vandrel
