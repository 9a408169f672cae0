#pragma once

#include "engine/gui/gui.h"
#include "game/ui/hud_play_info.h"
#include "game/ui/weapon_enable.h"
#include "toolkit/touch/touch_button.h"
#include "toolkit/touch/touch_stick.h"

namespace vandrel {

struct TouchControls {
    Object& panel;
    DynamicRegion& stickRegion;
    LookPad& lookPad;
    TouchStick& climb;
    TouchButton& run;
    TouchButton& fly;
    /// "Attack-Buttons".
    WeaponEnable& attacks;
};

/// The parts of the HUD that a scene adds to.
struct Hud {
    Canvas& canvas;
    /// Holds the bars, the counters and the text lines.
    Object& stats;
    /// The radar and the compass bar, which point the way.
    std::vector<Ref<Object>> navigation;
    /// Its `info` is the panel "PlayTimeInfo".
    HudPlayInfo& playInfo;
    Button& pauseButton;
    TouchControls controls;
};

/// The HUD of every flying scene. HudStyler gives the buttons and counters their final look.
Hud AddHud();
TouchControls AddTouchControls(Object& canvas);
/// One more pill under "Stats", such as "Eggs UI". Returns its label.
TextLabel& AddHudCounter(Object& stats, const std::string& name);

}  // namespace vandrel
