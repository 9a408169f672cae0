#pragma once

#include <vector>

#include "engine/input/input.h"
#include "game/core/singleton.h"

namespace vandrel::TowerDefense {

/// In pixels from the bottom left. The plain form is the mouse's cursor.
struct PointerInfo {
    Vec2 currentPosition{};
    Vec2 previousPosition{};
    Vec2 delta{};
    bool startedOverUI = false;

    void MoveTo(Vec2 position) {
        previousPosition = std::exchange(currentPosition, position);
        delta = currentPosition - previousPosition;
    }
};

/// A finger or a mouse button, from its press to its release.
struct PointerActionInfo : PointerInfo {
    /// One of the two is set.
    std::optional<int> touchId;
    std::optional<MouseButton> mouseButton;

    Vec2 startPosition{};
    Vec2 flickVelocity{};  ///< Pixels per frame.
    float totalMovement = 0;
    float startTime = 0;  ///< Real seconds.
    bool isDrag = false;
    bool isHold = false;
    bool wasHold = false;
};

/// Turns fingers and the mouse into presses, taps, drags, holds and pinches. Here the mouse is never a finger.
class InputController : public Singleton<InputController> {
public:
    static constexpr int kOrder = -20;

    float dragThresholdTouch = 5;  ///< Pixels.
    float dragThresholdMouse = 5;
    float tapTime = 0.2f;
    float holdTime = 0.8f;
    float mouseWheelSensitivity = 1;
    /// How many of left, right and middle.
    int trackMouseButtons = 2;
    float flickThreshold = 2;  ///< Pixels per frame.

    Signal<const PointerActionInfo&> pressed, released, tapped, startedDrag, dragged, startedHold;
    Signal<const PointerActionInfo&, const PointerActionInfo&> pinched;
    /// With the amount to zoom in by.
    Signal<float> spunWheel;
    Signal<const PointerInfo&> mouseMoved;

    /// Also in the frame in which it lifts.
    static bool IsFingerOnScreen();
    int ActiveTouchCount() const { return static_cast<int>(touches.size()); }
    /// Null once that finger has lifted.
    const PointerActionInfo* FindTouch(int touchId) const;
    const PointerInfo& BasicMouseInfo() const { return cursor; }
    /// Moved, pressed or turned in this frame.
    static bool IsMouseInUse();

    void OnWake() override;
    void OnUpdate() override;

private:
    void UpdateMouse();
    void UpdateButton(PointerActionInfo& pointer);
    void UpdateTouch(const Touch& touch);
    void Begin(PointerActionInfo& pointer, Vec2 position);
    void Drag(PointerActionInfo& pointer);
    void TestHold(PointerActionInfo& pointer);
    void End(const PointerActionInfo& pointer);

    PointerInfo cursor;
    std::vector<PointerActionInfo> buttons;
    std::vector<PointerActionInfo> touches;
};

}  // namespace vandrel::TowerDefense
