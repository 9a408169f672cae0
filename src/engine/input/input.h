#pragma once

#include <span>
#include <string>

#include "engine/math/vector.h"

namespace vandrel {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, Space, Return, Tab, Backspace, Minus, Equals, LeftShift, RightShift, LeftControl, LeftAlt,
    /// Also a phone's back key.
    Escape,
    Count
};
// clang-format on

enum class MouseButton { Left, Right, Middle };
enum class PadButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    Up,
    Down,
    Left,
    Right,
    Count
};
/// Sticks run -1..1 with up and right positive; triggers 0..1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct ButtonState {
    bool held = false;
    /// In this frame.
    bool pressed = false;
    bool released = false;
};

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    /// The finger that the left mouse button stands for.
    static constexpr int kMouse = -1;

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position;
    Vec2 delta;
};

/// This frame's input. Screen positions are pixels from the bottom left.
namespace Input {

/// A touch begins and ends in different frames, however short it was.
std::span<const Touch> Touches();

ButtonState Of(Key key);
ButtonState Of(MouseButton button);
ButtonState Of(PadButton button);

Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches, positive away from the player.
float MouseWheel();

/// Empty without a gamepad.
const std::string& PadName();
float Axis(PadAxis axis);

/// In g; x is positive when the right edge dips.
Vec3 Acceleration();

}  // namespace Input
}  // namespace vandrel
