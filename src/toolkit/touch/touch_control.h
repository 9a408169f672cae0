#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/controls.h"
#include "engine/input/input.h"

namespace vandrel {

/// Holds the on-screen controls. While they are in play, keys steer the game instead of selecting buttons.
class TouchPanel : public NavigationLock {};

/// Something on the screen that a finger holds. Bound keys stand in for the finger while the control is running and
/// game time runs. It needs a graphic that catches the pointer, on its object or below.
class TouchControl : public PointerListener {
public:
    /// Ahead of everything that reads it.
    static constexpr int kOrder = -900;

    /// `pressed` and `released` last one frame. Hiding a control lets go of it without a release.
    ButtonState State() const { return hold->state; }
    bool IsTouched() const { return hold->finger.has_value(); }

    /// What it adds to a virtual axis.
    virtual float AxisValue(std::string_view /*axis*/) const { return 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// The finger on it, if any; its delta is this frame's.
    const PointerEvent* Finger() const { return hold->finger ? &*hold->finger : nullptr; }
    /// Once a frame: takes in the finger and, where `keysAct`, the bindings. Returns whether a binding holds it.
    virtual bool Read(bool keysAct) = 0;

private:
    struct Hold {
        std::optional<PointerEvent> finger;
        ButtonState state;
    };

    Transient<Hold> hold;
};

/// The screen boxes of the sticks and buttons that are in play, which nothing else on the HUD should cover. The areas
/// that only catch swipes are left out.
std::vector<Box2> ShownControlBoxes();
/// The shortest move along `axis` (0 for x, 1 for y), in pixels, that takes `box` off every shown control while its
/// centre stays within `centres`: 0 when it is clear as it is, none when no such place is found.
std::optional<float> MoveClearOfControls(const Box2& box, int axis, Range centres);

/// Named axes and buttons, fed by the running controls. An unknown name is at rest.
namespace VirtualInput {

/// The sum of what the controls give it: -1..1 from a stick, 1 from a held button, this frame's swipe from a look pad.
float Axis(std::string_view name);
/// Of the touch buttons whose press binding names it.
ButtonState Button(std::string_view name);
/// Whether bound keys give it a push, which is all or nothing, as no finger or stick does.
bool PushedByKeys(std::string_view name);

}  // namespace VirtualInput

/// Keys that push a stick or a look pad.
struct DirectionKeys {
    std::vector<Key> up;
    std::vector<Key> down;
    std::vector<Key> left;
    std::vector<Key> right;

    /// Each part is -1, 0 or 1.
    Vec2 Direction() const;
};

/// Several keys as one.
ButtonState StateOf(std::span<const Key> keys);
/// A key that went down and up within one frame still counts for that frame.
inline bool IsDown(ButtonState state) { return state.held || state.pressed; }

}  // namespace vandrel
