#pragma once

#include <string>

#include "engine/gui/gui.h"
#include "toolkit/touch/touch_button.h"

namespace vandrel {

/// The combat buttons, the lock-on marker and the line for combat messages. The buttons are clones of the scene's run
/// button: without that there is only the line.
class CombatHud {
public:
    static constexpr const char* kLockButton = "Button-LockOn";
    static constexpr const char* kRollButton = "Button-Roll";
    static constexpr const char* kRoarButton = "Button-Roar";
    static constexpr const char* kTailButton = "Button-Tail";

    /// The first touch button of that name, active or not.
    static TouchButton* FindButton(std::string_view name);
    /// Both take a null button.
    static bool WasPressed(const TouchButton* button) { return button && button->State().pressed; }
    /// Labels a button with the whole seconds left of its cooldown, or else with `readyText`.
    static void ShowCooldown(const TouchButton* button, float secondsLeft, std::string_view readyText);

    /// Buttons that are there already are used as they are.
    void Build();
    void ShowMessage(std::string text, float seconds);
    void UpdateMessage(float seconds);
    /// Circles a point of the world. kNowhere hides the marker.
    void Mark(Vec3 point);

    Ref<TouchButton> lock;
    Ref<TouchButton> roll;
    Ref<TouchButton> roar;
    Ref<TouchButton> tail;

private:
    void BuildButtons(const TouchButton& run);

    Ref<UiRect> marker;
    Ref<TextLabel> line;
    float messageSeconds = 0;
};

}  // namespace vandrel
