/*
 * Turns fingers, keys and the gamepad into axis values. TouchStick measures the finger from the
 * middle of its rectangle, LookPad passes on each frame's movement, and DynamicRegion moves a
 * stick under the finger and forwards the pointer events to it. The values are worked out in Read,
 * once a frame, and AxisValue then hands them out by name.
 */
#include "toolkit/touch/touch_stick.h"

#include "engine/device/services.h"
#include "engine/scene/time.h"

namespace vandrel {
namespace {

constexpr float kKnobRate = 25;  ///< Per second.

float Pick(std::string_view axis, const std::string& horizontal, const std::string& vertical, Vec2 value) {
    return axis == horizontal ? value.x : axis == vertical ? value.y : 0;
}

}  // namespace

float TouchStick::AxisValue(std::string_view axis) const { return Pick(axis, horizontalAxis, verticalAxis, *value); }

Vec2 TouchStick::UsedAxes() const {
    // Both named or both unnamed means that both axes are used; otherwise the unnamed one is
    // multiplied by 0.
    if (horizontalAxis.empty() == verticalAxis.empty()) return {1, 1};
    return horizontalAxis.empty() ? Vec2(0, 1) : Vec2(1, 0);
}

Vec2 TouchStick::Shaped(Vec2 push) const {
    push *= UsedAxes();
    // The range past the dead zone is stretched to start from 0, so there is no jump at its rim:
    // with deadZone 0.12, a push of 0.56 gives (0.56 - 0.12) / 0.88 = 0.5.
    return Normalize(push) * InverseLerp(deadZone, 1, Length(push));
}

bool TouchStick::Read(bool keysAct) {
    const UiRect& rect = RectOf(*this);
    Vec2 bound = keysAct ? keys.Direction() * UsedAxes() : Vec2{};
    *byKeys = bound != Vec2{} && !Finger();
    // The gamepad is asked only when no bound key pushes. Its push goes into bound as well, so it
    // too makes the control held.
    if (keysAct && followsPadStick && bound == Vec2{}) {
        bound = Shaped({Input::Axis(PadAxis::LeftX), Input::Axis(PadAxis::LeftY)});
    }
    *value = bound;

    // At least 1, since the finger's offset is divided by it.
    const Vec2 half = glm::max(rect.ResolvedSize() * 0.5f, 1.0f);
    if (const PointerEvent* finger = Finger()) {
        // Local positions count from the pivot, so the middle is offset from it: with pivot.x 0
        // and a width of 200, half is 100 and the middle lies at 100. A finger replaces what keys
        // or gamepad gave.
        const Vec2 middle = (0.5f - rect.pivot) * 2.0f * half;
        *value = Shaped((rect.ScreenToLocal(finger->position) - middle) / half);
    }
    if (knob) {
        // Two keys together give a length of about 1.41, which is clamped so that the knob stays
        // on its circle.
        const Vec2 target = ClampLength(*value, 1) * half * knobTravel;
        knob->position = Lerp(knob->position, target, Damping(kKnobRate, Time::RealDelta()));
    }
    return bound != Vec2{};
}

void TouchStick::OnDisable() {
    TouchControl::OnDisable();
    *value = {};
    *byKeys = false;
    if (knob) knob->position = {};
}

void DynamicRegion::StoreDefaultPosition() {
    if (stick && defaultPosition) defaultPosition = RectOf(*stick).position;
}

void DynamicRegion::OnPointerDown(const PointerEvent& event) {
    // A stick that a finger already holds directly is not pulled away from it.
    if (Finger() || !stick || !stick->IsActiveAndEnabled() || stick->IsTouched()) return;
    TouchControl::OnPointerDown(event);
    UiRect& rect = RectOf(*stick);
    // Must be saved before the stick moves, as OnPointerUp puts it back here.
    defaultPosition = rect.position;
    // Adds the offset from the stick's centre to its pivot, so that the centre, not the pivot,
    // lands under the finger.
    rect.SetScreenPosition(event.position + rect.LocalToScreen({}) - rect.ScreenBox().Center());
    stick->OnPointerDown(event);
}

void DynamicRegion::OnDrag(const PointerEvent& event) {
    // No check of the finger is needed: the stick itself ignores a touchId that it does not hold.
    if (stick) stick->OnDrag(event);
}

void DynamicRegion::OnPointerUp(const PointerEvent& event) {
    if (!Finger() || Finger()->touchId != event.touchId) return;
    TouchControl::OnPointerUp(event);
    if (!stick) return;
    stick->OnPointerUp(event);
    if (defaultPosition) RectOf(*stick).position = *std::exchange(defaultPosition, std::nullopt);
}

void DynamicRegion::OnDisable() {
    // Passes a copy, because OnPointerUp resets the stored finger and goes on using the event
    // afterwards.
    if (Finger()) OnPointerUp(PointerEvent(*Finger()));
    TouchControl::OnDisable();
}

bool DynamicRegion::Read(bool) { return false; }

float LookPad::AxisValue(std::string_view axis) const {
    return State().held ? Pick(axis, horizontalAxis, verticalAxis, *swipe) : 0;
}

bool LookPad::Read(bool keysAct) {
    const Vec2 direction = keysAct ? keys.Direction() : Vec2{};
    *swipe = direction * keySpeed * Time::RealDelta();
    // Pixels become screen heights, so that a swipe means the same on any resolution: 108 pixels
    // on a screen 1080 high add 0.1.
    if (Finger()) *swipe += Finger()->delta / static_cast<float>(std::max(1, App::ScreenHeight()));
    return direction != Vec2{};
}

}  // namespace vandrel
