/*
 * Decides when controls respond, how their colour fades and how sliders and toggles change. Clicks
 * and drags are checked against IsUsable here, while keys and the gamepad come in through OnSubmit
 * and OnNudge. The `Quietly` setters update the value and its look; the plain setters call them
 * and emit `changed` only when the value differs.
 */
#include "engine/gui/controls.h"

#include "engine/gui/backend/frame.h"
#include "engine/gui/backend/selection.h"
#include "engine/gui/gui.h"
#include "engine/scene/time.h"

namespace vandrel {

bool Control::IsUsable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // Groups on the object itself and above it count. One enabled group that is not interactable
    // is enough, and a group further in cannot undo it.
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

bool Control::IsPressed() const { return look->fingers > 0 && IsUsable(); }

void Control::Select() { Selection::Set(*this); }

Color Control::Tint() {
    const float now = Time::RealNow();
    const auto shown = [&] {
        return colors.fadeSeconds > 0 ? Lerp(look->from, look->to, (now - look->changedAt) / colors.fadeSeconds)
                                      : look->to;
    };
    const Color wanted = !IsUsable()               ? colors.disabled
                         : IsPressed()             ? colors.pressed
                         : Gui::Selected() == this ? colors.selected
                                                   : colors.normal;
    if (wanted != look->to) {
        // A control that has not been on the screen appears as it is.
        look->from = now - look->drawnAt < colors.fadeSeconds ? shown() : wanted;
        // Replaced only now, since `shown` above still reads the old fade. A change halfway
        // through starts from the mix then due, so the colour does not jump.
        look->to = wanted;
        look->changedAt = now;
    }
    look->drawnAt = now;
    return shown();
}

void Control::OnClick(const PointerEvent&) {
    if (IsUsable()) OnSubmit();
}

void Button::Press() {
    if (IsUsable()) OnSubmit();
}

void Slider::SetValue(float newValue) {
    const float before = Value();
    SetValueQuietly(newValue);
    if (Value() != before) changed.Emit(Value());
}

void Slider::SetValueQuietly(float newValue) {
    if (std::isnan(newValue)) return;
    // Rounded before it is clamped: with whole numbers from 0 to 10, 10.7 becomes 11 and then 10.
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const UiRect* moving = handle ? handle : fill;
    const Frame track = Frame::Of(moving && moving->Owner().Parent() ? *moving->Owner().Parent() : Owner());
    // On a track from 0 to 200, a finger at 50 sets a slider that runs from 0 to 10 to 2.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.box.min.x, track.box.max.x, track.ToLocal(event.position).x)));
}

// True even at the end of the range, so that a sideways push keeps the selection on the slider. Up
// and down return false, which lets the selection move on.
bool Slider::OnNudge(Vec2 direction) {
    constexpr float kSteps = 10;
    if (direction.x == 0) return false;
    SetValue(Value() + direction.x * (wholeNumbers ? 1 : (maxValue - minValue) / kSteps));
    return true;
}

void Slider::Show() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = share;
    }
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Toggle::SetOn(bool on) {
    const bool before = isOn;
    SetOnQuietly(on);
    // Emitted last, so that listeners find `isOn` and the check mark already changed.
    if (on != before) changed.Emit(on);
}

void Toggle::SetOnQuietly(bool on) {
    isOn = on;
    if (checkMark && checkMark->IsEnabled() != on) checkMark->SetEnabled(on);
}

}  // namespace vandrel
