/*
 * Queues input as it arrives and applies it at the start of a frame, so that what Input reports
 * holds still until the next. Each InputFeed call adds a change to one queue, and BeginFrame runs
 * them in order until one asks to wait. That spreads a quick press and release over two frames
 * instead of losing them. Acceleration alone skips the queue and is written at once.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/input_feed.h"

namespace vandrel {
namespace {

// Has to cover every MouseButton, as StateOf throws for an index beyond it.
constexpr std::size_t kMouseButtonCount = 3;

// What the game sees in the current frame. Touches, held buttons, axes and the mouse position last
// from frame to frame; the wheel and the mouse delta start again from zero.
struct InputState {
    std::vector<Touch> touches;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys;
    std::array<ButtonState, kMouseButtonCount> mouseButtons;
    std::array<ButtonState, static_cast<std::size_t>(PadButton::Count)> padButtons;
    std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes{};
    Vec2 mousePosition;
    Vec2 mouseDelta;
    float wheel = 0;
    std::string padName;
    Vec3 acceleration;
};

InputState state;
/// Each returns false when it has to wait for the next frame.
std::deque<std::function<bool()>> changes;

ButtonState& StateOf(Key key) { return state.keys.at(static_cast<std::size_t>(key)); }
ButtonState& StateOf(MouseButton button) { return state.mouseButtons.at(static_cast<std::size_t>(button)); }
ButtonState& StateOf(PadButton button) { return state.padButtons.at(static_cast<std::size_t>(button)); }

template <class Visit>
void ForEachButton(Visit visit) {
    std::ranges::for_each(state.keys, visit);
    std::ranges::for_each(state.mouseButtons, visit);
    std::ranges::for_each(state.padButtons, visit);
}

bool Change(ButtonState& button, bool down) {
    if (button.held == down) return true;
    // One press or release per frame for each button: if a key goes down and up between two
    // frames, the first shows pressed and the second released.
    if (button.pressed || button.released) return false;
    button = {.held = down, .pressed = down, .released = !down};
    return true;
}

bool HasEnded(const Touch& touch) {
    return touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled;
}

Touch* FindTouch(int id) {
    const auto found = std::ranges::find(state.touches, id, &Touch::id);
    return found == state.touches.end() ? nullptr : &*found;
}

/// A touch begins where it came down, so even a move waits for the frame after that.
bool ChangeTouch(Touch* touch, Touch::Phase phase, Vec2 position) {
    // A change with nothing to act on counts as done; waiting would block the queue for good.
    if (!touch || HasEnded(*touch)) return true;
    // A move to the same place must not hold up the queue behind a touch that has just begun.
    if (phase == Touch::Phase::Moved && position == touch->position) return true;
    if (touch->phase == Touch::Phase::Began) return false;
    *touch = {touch->id, phase, position, touch->delta + position - touch->position};
    return true;
}

bool BeginTouch(int id, Vec2 position) {
    Touch* touch = FindTouch(id);
    // An ended touch with this id still has to be seen for its frame, so the new one waits until
    // BeginFrame has removed it. One that is still down is moved instead.
    if (touch) return !HasEnded(*touch) && ChangeTouch(touch, Touch::Phase::Moved, position);
    state.touches.push_back({.id = id, .position = position});
    return true;
}

bool ReleasePad() {
    state.axes = {};
    // Stops at the first button that has to wait. Trying again next frame does no harm, as buttons
    // already up pass straight through.
    return std::ranges::all_of(state.padButtons, [](ButtonState& button) { return Change(button, false); });
}

}  // namespace

void InputFeed::FingerDown(int id, Vec2 position) {
    changes.push_back([=] { return BeginTouch(id, position); });
}

void InputFeed::FingerMove(int id, Vec2 position) {
    changes.push_back([=] { return ChangeTouch(FindTouch(id), Touch::Phase::Moved, position); });
}

void InputFeed::FingerUp(int id, Vec2 position) {
    changes.push_back([=] { return ChangeTouch(FindTouch(id), Touch::Phase::Ended, position); });
}

void InputFeed::Set(Key key, bool down) {
    if (key != Key::None) changes.push_back([=] { return Change(StateOf(key), down); });
}

void InputFeed::Set(MouseButton button, bool down) {
    changes.push_back([=] { return Change(StateOf(button), down); });
    if (button != MouseButton::Left) return;
    // The left button doubles as a touch. The position is read when the change runs, by which time
    // the moves queued before it have been applied.
    changes.push_back([=] {
        return down ? BeginTouch(Touch::kMouse, state.mousePosition)
                    : ChangeTouch(FindTouch(Touch::kMouse), Touch::Phase::Ended, state.mousePosition);
    });
}

void InputFeed::Set(PadButton button, bool down) {
    changes.push_back([=] { return Change(StateOf(button), down); });
}

void InputFeed::Set(PadAxis axis, float value) {
    changes.push_back([=] {
        state.axes.at(static_cast<std::size_t>(axis)) = Clamp(value, -1, 1);
        return true;
    });
}

void InputFeed::MoveMouse(Vec2 position, Vec2 motion) {
    changes.push_back([=] {
        // The touch goes first: if it has to wait, nothing else has changed yet, and the next try
        // does not add the motion twice.
        if (!ChangeTouch(FindTouch(Touch::kMouse), Touch::Phase::Moved, position)) return false;
        state.mousePosition = position;
        state.mouseDelta += motion;
        return true;
    });
}

void InputFeed::TurnWheel(float notches) {
    changes.push_back([=] {
        state.wheel += notches;
        return true;
    });
}

void InputFeed::SetPad(std::string name) {
    changes.push_back([name = std::move(name)] {
        state.padName = name;
        return ReleasePad();
    });
}

void InputFeed::SetAcceleration(Vec3 acceleration) { state.acceleration = acceleration; }

void InputFeed::ReleaseAll() {
    changes.push_back([] {
        bool done = ReleasePad();
        // Uses &= rather than &&, so that each button is tried in every pass and only those that
        // must wait are left for the next frame.
        ForEachButton([&](ButtonState& button) { done &= Change(button, false); });
        for (Touch& touch : state.touches) done &= ChangeTouch(&touch, Touch::Phase::Canceled, touch.position);
        return done;
    });
}

void InputFeed::BeginFrame() {
    // Ended touches go before the rest are reset, or the next line would bring them back as
    // stationary. The edges and deltas are cleared before the queue runs, as its changes set them
    // for the new frame.
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) touch = {touch.id, Touch::Phase::Stationary, touch.position, {}};
    ForEachButton([](ButtonState& button) { button = {.held = button.held}; });
    state.mouseDelta = {};
    state.wheel = 0;
    while (!changes.empty() && changes.front()()) changes.pop_front();
}

// The span points into the live list, so it must not be kept past the next BeginFrame.
std::span<const Touch> Input::Touches() { return state.touches; }
ButtonState Input::Of(Key key) { return StateOf(key); }
ButtonState Input::Of(MouseButton button) { return StateOf(button); }
ButtonState Input::Of(PadButton button) { return StateOf(button); }

Vec2 Input::MousePosition() { return state.mousePosition; }
Vec2 Input::MouseDelta() { return state.mouseDelta; }
float Input::MouseWheel() { return state.wheel; }
const std::string& Input::PadName() { return state.padName; }
float Input::Axis(PadAxis axis) { return state.axes.at(static_cast<std::size_t>(axis)); }
Vec3 Input::Acceleration() { return state.acceleration; }

}  // namespace vandrel
