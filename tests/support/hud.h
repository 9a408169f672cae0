#pragma once

#include "game/ui/ui_kit.h"
#include "support/gui_kit.h"

namespace vandrel {

/// A scene with the least that counts as a HUD: a coins counter at the top of a canvas.
class HudTest : public CanvasTest {
protected:
    HudTest() {
        UiKit::Place(counter, 0.5f, 1, 0, -20, 120, 30);
        UiKit::Text(counter, "0", 15, Align::Left);
    }

    UiRect& stats = UiKit::Stretch(UiKit::Rect("Stats", canvas));
    Image& counter = UiKit::Img(stats, "Coins UI", nullptr);
};

}  // namespace vandrel
