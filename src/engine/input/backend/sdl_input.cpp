/*
 * Translates SDL events into the engine's own keys, buttons, axes and pixel positions, and hands
 * them to InputFeed. Handle sorts each event by type; the helpers flip y to point up, scale to
 * screen pixels and number the fingers. Gamepad events depend on ChoosePad having opened a pad,
 * which happens when SDL reports one added or removed. Acceleration comes from the device's own
 * sensor if it opened, and otherwise from the pad.
 */
#include "engine/input/backend/sdl_input.h"

#include <algorithm>
#include <array>

#include "engine/device/services.h"
#include "engine/input/input_feed.h"

namespace vandrel {
namespace {

/// Worn sticks rest this far from their centre.
constexpr float kDeadZone = 0.15f;
// SDL's scale ends at 0xFFFF, so this is about five eighths of full strength.
constexpr Uint16 kRumbleStrength = 0xA000;

// Each in the order of our enumeration.
constexpr std::array kPadButtons{SDL_CONTROLLER_BUTTON_A,
                                 SDL_CONTROLLER_BUTTON_B,
                                 SDL_CONTROLLER_BUTTON_X,
                                 SDL_CONTROLLER_BUTTON_Y,
                                 SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                 SDL_CONTROLLER_BUTTON_BACK,
                                 SDL_CONTROLLER_BUTTON_START,
                                 SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                 SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                 SDL_CONTROLLER_BUTTON_DPAD_UP,
                                 SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                 SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
// The place in the table is the value of our enumerator, so a change of order in either needs the
// same change in the other.
constexpr std::array kMouseButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

template <class Ours, class Table>
std::optional<Ours> LookUp(const Table& table, int code) {
    // A code that is not in the table gives no value, and the callers then drop the event.
    const auto found = std::ranges::find_if(table, [code](int entry) { return entry == code; });
    return found == table.end() ? std::nullopt : std::optional(static_cast<Ours>(found - table.begin()));
}

// Holds only while the letters, and the digits from 1 to 9, follow one another without gaps in
// Key.
Key KeyAfter(Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

/// By place on the keyboard, so that W, A, S and D lie together in every layout.
Key KeyOf(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9, so it has a case of its own below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_MINUS:
        case SDL_SCANCODE_KP_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS:
        case SDL_SCANCODE_KP_PLUS: return Key::Equals;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        // InputFeed::Set ignores this value, so unlisted keys have no effect.
        default: return Key::None;
    }
}

Vec2 ScreenSize() { return {App::ScreenWidth(), App::ScreenHeight()}; }

void HandlePadButton(const SDL_ControllerButtonEvent& event) {
    if (const auto button = LookUp<PadButton>(kPadButtons, event.button)) InputFeed::Set(*button, event.state);
}

void HandlePadAxis(const SDL_ControllerAxisEvent& event) {
    // SDL numbers the axes as we do, but its sticks point down.
    if (event.axis >= static_cast<int>(PadAxis::Count)) return;
    const auto axis = static_cast<PadAxis>(event.axis);
    const float sign = axis == PadAxis::LeftY || axis == PadAxis::RightY ? -1 : 1;
    const float value = sign * event.value / SDL_JOYSTICK_AXIS_MAX;
    // Stretches what lies beyond the dead zone over the whole range, so that there is no jump at
    // its edge: 0.15 gives 0, 0.575 gives 0.5 and 1 gives 1. The clamp also catches -32768, which
    // divides to slightly more than 1 in size.
    InputFeed::Set(axis, std::copysign(Clamp01((std::abs(value) - kDeadZone) / (1 - kDeadZone)), value));
}

/// SDL reports the force that holds the device up, and we the pull of gravity.
void HandleAcceleration(const float* reading) {
    // The result is in multiples of standard gravity: a device at rest that reads +9.8 on an axis
    // gives about -1 there.
    InputFeed::SetAcceleration(Vec3(reading[0], reading[1], reading[2]) / -SDL_STANDARD_GRAVITY);
}

}  // namespace

std::optional<Key> InputFeed::KeyNamed(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    // A key that SDL knows but KeyOf does not list comes back as Key::None, not as an empty
    // optional.
    return code == SDL_SCANCODE_UNKNOWN ? std::nullopt : std::optional(KeyOf(code));
}

SdlInput::SdlInput(SDL_Window* gameWindow) : window(gameWindow) {
    // Otherwise SDL would also report each touch as a mouse press, and one finger would make two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a click in the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Nothing is typed, and an input method would swallow held keys.
    SDL_StopTextInput();
    // The game does without either where it fails.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) OpenAccelerometer();
}

SdlInput::~SdlInput() {
    // Both handles must be closed while their subsystems still run; left to the members' own
    // destructors, that would come too late.
    pad.reset();
    accelerometer.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A repeat that arrives after ReleaseAll would press the key again.
            if (!event.key.repeat) InputFeed::Set(KeyOf(event.key.keysym.scancode), event.key.state);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEMOTION: return HandleMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return InputFeed::TurnWheel(event.wheel.preciseY);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: return ChoosePad();
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return HandlePadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return HandlePadAxis(event.caxis);
        case SDL_CONTROLLERSENSORUPDATE: return HandleAcceleration(event.csensor.data);
        case SDL_SENSORUPDATE: return HandleAcceleration(event.sensor.data);
    }
}

void SdlInput::Rumble(int milliseconds) {
    if (pad) SDL_GameControllerRumble(pad.get(), kRumbleStrength, kRumbleStrength, milliseconds);
}

// The window's units can be larger than pixels. In a window of 800 by 600 on a screen of 1600 by
// 1200, the point (100, 50) becomes (200, 1100). A window without size counts as 1, to avoid
// dividing by zero.
Vec2 SdlInput::ToPixels(int x, int y) const {
    Int2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return Vec2(x, size.y - y) * ScreenSize() / Vec2(glm::max(size, 1));
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A track pad's fingers move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as shares of the window, from the top left.
    const Vec2 position = Vec2(event.x, 1 - event.y) * ScreenSize();
    const auto known = std::ranges::find(fingers, event.fingerId, &decltype(fingers)::value_type::second);
    // A second press of a known finger falls through to the last branch and counts as a move;
    // moves and releases of unknown fingers are dropped.
    if (event.type == SDL_FINGERDOWN && known == fingers.end()) {
        // A taken id makes emplace fail, so with 0 and 2 in use the new finger gets 1.
        int id = 0;
        while (!fingers.emplace(id, event.fingerId).second) ++id;
        InputFeed::FingerDown(id, position);
    } else if (known != fingers.end() && event.type == SDL_FINGERUP) {
        // The id is read before the entry is erased, as erasing invalidates the iterator.
        InputFeed::FingerUp(known->first, position);
        fingers.erase(known);
    } else if (known != fingers.end()) {
        InputFeed::FingerMove(known->first, position);
    }
}

void SdlInput::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    // Subtracting the converted origin leaves only scale and flip: with 600 units to 600 pixels, 5
    // units down is 595 - 600 = -5.
    InputFeed::MoveMouse(ToPixels(event.x, event.y), ToPixels(event.xrel, event.yrel) - ToPixels(0, 0));
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    // Goes first because a left press begins its touch at the last mouse position.
    InputFeed::MoveMouse(ToPixels(event.x, event.y), {});
    if (const auto button = LookUp<MouseButton>(kMouseButtons, event.button)) InputFeed::Set(*button, event.state);
}

/// Keeps the gamepad in use for as long as it is plugged in, and then takes the first of the others.
void SdlInput::ChoosePad() {
    if (pad && SDL_GameControllerGetAttached(pad.get())) return;
    pad.reset();
    for (int index = 0; !pad && index < SDL_NumJoysticks(); ++index) {
        // A pad that fails to open leaves the pointer null, and the search goes on.
        if (SDL_IsGameController(index)) pad.reset(SDL_GameControllerOpen(index));
    }
    const char* const name = pad ? SDL_GameControllerName(pad.get()) : "";
    InputFeed::SetPad(name ? name : "Gamepad");
    if (accelerometer) return;
    // Clears what the last pad reported, which would otherwise stay for good if the new one has no
    // sensor.
    InputFeed::SetAcceleration({});
    if (pad) SDL_GameControllerSetSensorEnabled(pad.get(), SDL_SENSOR_ACCEL, SDL_TRUE);
}

void SdlInput::OpenAccelerometer() {
    for (int index = 0; !accelerometer && index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) accelerometer.reset(SDL_SensorOpen(index));
    }
}

}  // namespace vandrel
