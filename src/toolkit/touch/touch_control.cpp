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

void Merge(ButtonState& into, ButtonState other) {
    into = {into.held || other.held, into.pressed || other.pressed, into.released || other.released};
}

}  // namespace

void TouchControl::OnPointerDown(const PointerEvent& event) {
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
    const bool bound = Read(Time::Scale() > 0);
    const bool held = bound || hold->finger;
    const bool wasHeld = hold->state.held;
    hold->state = {held, held && !wasHeld, wasHeld && !held};
    if (hold->finger) hold->finger->delta = {};
}

void TouchControl::OnDisable() {
    *hold = {};
    std::erase_if(running, [this](const TouchControl* control) { return !control || control == this; });
}

std::vector<Box2> ShownControlBoxes() {
    std::vector<Box2> boxes;
    for (const TouchButton* button : FindAll<TouchButton>()) boxes.push_back(RectOf(*button).ScreenBox());
    for (const TouchStick* stick : FindAll<TouchStick>()) boxes.push_back(RectOf(*stick).ScreenBox());
    return boxes;
}

std::optional<float> MoveClearOfControls(const Box2& box, int axis, Range centres) {
    const std::vector<Box2> controls = ShownControlBoxes();
    const auto clearBy = [&](float by) {
        Box2 moved = box;
        moved.min[axis] += by;
        moved.max[axis] += by;
        return std::ranges::none_of(controls, [&](const Box2& control) { return moved.Overlaps(control); });
    };
    if (clearBy(0)) return 0.0f;
    // The places worth trying are those where it just touches a control's side.
    const float half = box.Size()[axis] / 2;
    const float centre = box.Center()[axis];
    std::optional<float> best;
    for (const Box2& control : controls) {
        for (const float to : {control.min[axis] - half, control.max[axis] + half}) {
            const float by = to - centre;
            if (to < centres.min || to > centres.max || !clearBy(by)) continue;
            if (!best || std::abs(by) < std::abs(*best)) best = by;
        }
    }
    return best;
}

float VirtualInput::Axis(std::string_view name) {
    float sum = 0;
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

Vec2 DirectionKeys::Direction() const {
    const auto push = [](std::span<const Key> keys) { return IsDown(StateOf(keys)) ? 1.0f : 0.0f; };
    return {push(right) - push(left), push(up) - push(down)};
}

ButtonState StateOf(std::span<const Key> keys) {
    ButtonState state;
    for (const Key key : keys) Merge(state, Input::Of(key));
    return state;
}

}  // namespace vandrel
