/*
 * Keeps the state of each control and answers queries by axis or button name from the list of
 * running ones. Pointer events only record or drop the finger; the held, pressed and released
 * flags change once a frame in OnUpdate, which joins the finger with the bindings that Read
 * reports. Controls enter the list when enabled and leave it when disabled, so a hidden one feeds
 * nothing.
 */
#include "toolkit/touch/touch_control.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "toolkit/touch/touch_button.h"
#include "toolkit/touch/touch_stick.h"

namespace vandrel {
namespace {

/// The running controls: VirtualInput is asked many times a frame.
std::vector<Ref<TouchControl>> running;

// Edges pass through from either side: if one key is held while a second goes down, the result is
// held and pressed together.
void Merge(ButtonState& into, ButtonState other) {
    into = {into.held || other.held, into.pressed || other.pressed, into.released || other.released};
}

}  // namespace

void TouchControl::OnPointerDown(const PointerEvent& event) {
    // The first finger keeps the control until it lifts; a second one is ignored, and so are its
    // drags and its release, by touchId.
    if (!hold->finger) hold->finger = event;
}

void TouchControl::OnPointerUp(const PointerEvent& event) {
    if (hold->finger && hold->finger->touchId == event.touchId) hold->finger.reset();
}

void TouchControl::OnDrag(const PointerEvent& event) {
    if (hold->finger && hold->finger->touchId == event.touchId) hold->finger = event;
}

void TouchControl::OnEnable() { running.emplace_back(this); }

void TouchControl::OnUpdate() {
    // Read comes before the new state is stored and before the finger's delta is cleared, so an
    // override sees this frame's movement but last frame's State.
    const bool bound = Read(Time::Scale() > 0);
    const bool held = bound || hold->finger;
    const bool wasHeld = hold->state.held;
    hold->state = {held, held && !wasHeld, wasHeld && !held};
    // A finger that rests sends no new drag to replace the event, so without this its last
    // movement would count again in the next frame.
    if (hold->finger) hold->finger->delta = {};
}

void TouchControl::OnDisable() {
    *hold = {};
    // Entries whose control no longer exists are dropped as well.
    std::erase_if(running, [this](const TouchControl* control) { return !control || control == this; });
}

std::vector<Box2> ShownControlBoxes() {
    std::vector<Box2> boxes;
    for (const TouchButton* button : FindAll<TouchButton>()) boxes.push_back(RectOf(*button).ScreenBox());
    for (const TouchStick* stick : FindAll<TouchStick>()) boxes.push_back(RectOf(*stick).ScreenBox());
    return boxes;
}

std::optional<float> MoveClearOfControls(const Box2& box, int axis, Range centres) {
    return MoveClear(box, axis, centres, ShownControlBoxes());
}

float VirtualInput::Axis(std::string_view name) {
    float sum = 0;
    // An empty name is refused here because it would match the unnamed axis of a stick or look
    // pad.
    for (const TouchControl* control : running) sum += control && !name.empty() ? control->AxisValue(name) : 0;
    return sum;
}

ButtonState VirtualInput::Button(std::string_view name) {
    ButtonState state;
    for (const TouchControl* control : running) {
        const auto* button = dynamic_cast<const TouchButton*>(control);
        if (button && button->Feeds(name)) Merge(state, button->State());
    }
    return state;
}

bool VirtualInput::PushedByKeys(std::string_view name) {
    return std::ranges::any_of(running, [&](const TouchControl* control) {
        const auto* stick = dynamic_cast<const TouchStick*>(control);
        // The value is checked too, so a stick pushed only sideways by keys does not count for its
        // vertical axis.
        return stick && stick->PushedByKeys() && stick->AxisValue(name) != 0;
    });
}

Vec2 DirectionKeys::Direction() const {
    const auto push = [](std::span<const Key> keys) { return IsDown(StateOf(keys)) ? 1.0f : 0.0f; };
    // Opposite keys cancel out: left and right together give 0.
    return {push(right) - push(left), push(up) - push(down)};
}

ButtonState StateOf(std::span<const Key> keys) {
    ButtonState state;
    for (const Key key : keys) Merge(state, Input::Of(key));
    return state;
}

}  // namespace vandrel
