#pragma once

#include "toolkit/touch/touch_control.h"

namespace vandrel {

/// A virtual stick: fully pushed when the finger is at the edge of its rectangle. With one of its axes unnamed it
/// moves along the other alone, as an up-and-down control does.
class TouchStick : public TouchControl {
public:
    std::string horizontalAxis;
    std::string verticalAxis;
    DirectionKeys keys;
    bool followsPadStick = false;  ///< The gamepad's left one.
    float deadZone = 0.12f;        ///< Share of a full push.
    /// A child, anchored at the centre, that shows the push.
    Ref<UiRect> knob;
    float knobTravel = 0.6f;  ///< Share of the way to the edge.

    /// No longer than 1 by finger or gamepad; keys give a full push along each axis.
    Vec2 Value() const { return *value; }
    /// Whether bound keys, rather than a finger or the gamepad, push it this frame.
    bool PushedByKeys() const { return *byKeys; }
    float AxisValue(std::string_view axis) const override;

    void OnDisable() override;

protected:
    bool Read(bool keysAct) override;

private:
    Vec2 Shaped(Vec2 push) const;
    Vec2 UsedAxes() const;

    Transient<Vec2> value;
    Transient<bool> byKeys;
};

/// An area whose stick, one of its children, jumps under the finger that lands in it, and goes back afterwards.
class DynamicRegion : public TouchControl {
public:
    Ref<TouchStick> stick;

    /// Makes the stick's present place the one that it goes back to. Call it after moving the stick.
    void StoreDefaultPosition();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDisable() override;

protected:
    bool Read(bool keysAct) override;

private:
    /// Set while the stick is away from it.
    std::optional<Vec2> defaultPosition;
};

/// An area to swipe over. Its axes give this frame's swipe, in screen heights, with up and right positive.
class LookPad : public TouchControl {
public:
    std::string horizontalAxis;
    std::string verticalAxis;
    DirectionKeys keys;
    float keySpeed = 0.7f;  ///< Screen heights a second.

    Vec2 Swipe() const { return *swipe; }
    float AxisValue(std::string_view axis) const override;

protected:
    bool Read(bool keysAct) override;

private:
    Transient<Vec2> swipe;
};

}  // namespace vandrel
