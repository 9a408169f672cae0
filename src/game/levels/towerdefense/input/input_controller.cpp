/*
 * Follows the mouse buttons and each finger from press to release and reports what they do through
 * signals. In an update the mouse comes first, then vanished fingers are dropped, the others are
 * moved on, and a pinch is judged from the first two. Buttons and fingers share Begin, Drag,
 * TestHold and End, so both obey the same rules for taps, holds and flicks.
 */
#include "game/levels/towerdefense/input/input_controller.h"

#include "engine/gui/gui.h"
#include "engine/scene/time.h"

namespace vandrel::TowerDefense {
namespace {

/// The share of the newest movement in a flick.
constexpr float kFlickAccumulationFactor = 0.8f;

// The mouse can appear among the touches under an id of its own, and UpdateMouse already handles
// it.
bool IsFinger(const Touch& touch) { return touch.id != Touch::kMouse; }

}  // namespace

bool InputController::IsFingerOnScreen() { return std::ranges::any_of(Input::Touches(), IsFinger); }

bool InputController::IsMouseInUse() {
    return Input::MouseDelta() != Vec2{} || Input::MouseWheel() != 0 || Input::Of(MouseButton::Left).pressed ||
           Input::Of(MouseButton::Right).pressed || Input::Of(MouseButton::Middle).pressed;
}

const PointerActionInfo* InputController::FindTouch(int touchId) const {
    // The result points into the vector, so it must not be kept once a finger has been added or
    // removed.
    const auto found = std::ranges::find(touches, touchId, &PointerActionInfo::touchId);
    return found == touches.end() ? nullptr : &*found;
}

void InputController::OnWake() {
    Singleton::OnWake();
    cursor.currentPosition = Input::MousePosition();
    buttons.resize(trackMouseButtons);
    for (int id = 0; id < trackMouseButtons; ++id) buttons[id].mouseButton = static_cast<MouseButton>(id);
}

void InputController::OnUpdate() {
    UpdateMouse();
    // A finger can be taken away between two updates, when the game is suspended.
    std::erase_if(touches, [](const PointerActionInfo& known) {
        return std::ranges::count(Input::Touches(), *known.touchId, &Touch::id) == 0;
    });
    for (const Touch& touch : Input::Touches()) {
        if (IsFinger(touch)) UpdateTouch(touch);
    }
    if (touches.size() > 1 && (touches[0].isDrag || touches[1].isDrag)) pinched.Emit(touches[0], touches[1]);
}

void InputController::UpdateMouse() {
    cursor.MoveTo(Input::MousePosition());
    if (cursor.delta != Vec2{}) mouseMoved.Emit(cursor);
    for (PointerActionInfo& button : buttons) UpdateButton(button);
    if (Input::MouseWheel() != 0) spunWheel.Emit(Input::MouseWheel() * mouseWheelSensitivity);
}

void InputController::UpdateButton(PointerActionInfo& pointer) {
    const ButtonState button = Input::Of(*pointer.mouseButton);
    pointer.MoveTo(cursor.currentPosition);
    if (button.pressed) {
        Begin(pointer, cursor.currentPosition);
        pressed.Emit(pointer);
    } else if (button.held) {
        pointer.totalMovement += Length(pointer.delta);
        // Movement is summed as path length, so 3 pixels right and 3 back make 6 and pass a
        // threshold of 5. The sum does not fall during a press, so from then on each held frame
        // counts as a drag, even with the mouse at rest.
        pointer.totalMovement > dragThresholdMouse ? Drag(pointer) : TestHold(pointer);
    } else if (button.released) {
        End(pointer);
    }
}

void InputController::UpdateTouch(const Touch& touch) {
    auto pointer = std::ranges::find(touches, touch.id, &PointerActionInfo::touchId);
    if (pointer == touches.end()) {
        pointer = touches.emplace(touches.end());
        pointer->touchId = touch.id;
        Begin(*pointer, touch.position);
    }
    pointer->MoveTo(touch.position);
    pointer->totalMovement += Length(pointer->delta);
    switch (touch.phase) {
        case Touch::Phase::Began: return pressed.Emit(*pointer);
        case Touch::Phase::Moved:
            return pointer->totalMovement >= dragThresholdTouch ? Drag(*pointer) : TestHold(*pointer);
        // A finger that rests before it lifts leaves no flick.
        case Touch::Phase::Stationary: pointer->flickVelocity = {}; return TestHold(*pointer);
        // Erased after End, whose listeners receive a reference to this record and still find it
        // in the touch count.
        default: End(*pointer); touches.erase(pointer);
    }
}

void InputController::Begin(PointerActionInfo& pointer, Vec2 position) {
    pointer = {.touchId = pointer.touchId,
               .mouseButton = pointer.mouseButton,
               .startPosition = position,
               .startTime = Time::RealNow()};
    pointer.currentPosition = pointer.previousPosition = position;
    // By now the press may have closed what it landed on.
    pointer.startedOverUI = Gui::OwnsTouch(pointer.touchId.value_or(Touch::kMouse)) || Gui::HitTest(position);
}

void InputController::Drag(PointerActionInfo& pointer) {
    // A hold that starts to move becomes a drag, and wasHold remembers it.
    pointer.wasHold |= std::exchange(pointer.isHold, false);
    if (!std::exchange(pointer.isDrag, true)) startedDrag.Emit(pointer);
    dragged.Emit(pointer);
    const bool flicks = Length(pointer.delta) > flickThreshold;
    // From zero, a delta of 10 gives 8 and a second one gives 9.6. A delta at or below the
    // threshold resets the flick.
    pointer.flickVelocity = flicks ? Lerp(pointer.flickVelocity, pointer.delta, kFlickAccumulationFactor) : Vec2{};
}

void InputController::TestHold(PointerActionInfo& pointer) {
    if (pointer.isHold || pointer.isDrag || Time::RealNow() - pointer.startTime < holdTime) return;
    pointer.isHold = true;
    startedHold.Emit(pointer);
}

void InputController::End(const PointerActionInfo& pointer) {
    // With the default times, a still press of 0.1 seconds is a tap, and one of 0.5 seconds is
    // neither a tap nor a hold. Listeners hear of the tap before the release.
    if (!pointer.isDrag && Time::RealNow() - pointer.startTime < tapTime) tapped.Emit(pointer);
    released.Emit(pointer);
}

}  // namespace vandrel::TowerDefense
