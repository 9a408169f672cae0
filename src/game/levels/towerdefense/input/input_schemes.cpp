/*
 * Lets touch and the keyboard with the mouse take turns at steering the camera rig. The switcher
 * keeps one scheme enabled at a time, and the schemes turn the controller's signals and their own
 * late updates into pans and zooms. A pan by hand ends the tracking of an object, and both schemes
 * call ZoomDecay to let an overshot zoom spring back.
 */
#include "game/levels/towerdefense/input/input_schemes.h"

#include "engine/device/log.h"

namespace vandrel::TowerDefense {
namespace {

Vec2 ScreenOf(const CameraRig& rig) { return rig.Owner().Get<Camera>()->PixelSize(); }

/// Nothing for the inner third of the strip, and 1 at the edge.
float EdgeStrength(float fromEdge, float strip) {
    // Halfway into the strip, 1 + log(0.5) is about 0.31; at the edge log(1) is 0, which leaves 1.
    // The test comes first because from the strip's inner border onwards the log has no finite
    // value.
    return fromEdge < strip ? Clamp01(1 + std::log(1 - fromEdge / strip)) : 0;
}

float Held(Key arrow, Key letter) { return Input::Of(arrow).held || Input::Of(letter).held ? 1 : 0; }

bool IsAnyKeyHeld() {
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::Of(static_cast<Key>(key)).held) return true;
    }
    return false;
}

}  // namespace

void InputSchemeSwitcher::OnWake() {
    for (InputScheme* scheme : Owner().GetAll<InputScheme>()) {
        // All are switched off before one is switched on. If several call themselves the default,
        // the last one wins.
        scheme->SetEnabled(false);
        if (scheme->IsDefault()) currentScheme = scheme;
    }
    if (!currentScheme) return Log::Warning("[InputSchemeSwitcher] Default scheme not set.");
    currentScheme->SetEnabled(true);
}

void InputSchemeSwitcher::OnUpdate() {
    for (InputScheme* scheme : Owner().GetAll<InputScheme>()) {
        if (scheme->IsEnabled() || !scheme->ShouldActivate()) continue;
        if (currentScheme) currentScheme->SetEnabled(false);
        currentScheme = scheme;
        // Returning here limits a frame to one switch. While no other scheme asks for control, the
        // current one stays.
        return scheme->SetEnabled(true);
    }
}

void CameraInputScheme::OnWake() {
    InputController* controller = Find<InputController>();
    if (!controller) return Log::Warning("[UI] Keyboard and Mouse UI requires InputController");
    Subscribe(*controller);
}

float CameraInputScheme::GetPanSpeedForZoomLevel() const {
    return cameraRig ? Lerp(nearZoomPanSpeedModifier, 1, cameraRig->CalculateZoomRatio()) : 1;
}

void CameraInputScheme::PanWithScreenCoordinates(Vec2 position, float strip, float speed) {
    // Without the tracking check, a mouse resting near the edge would end the tracking, since Pan
    // stops it.
    if (!cameraRig || cameraRig->IsTracking()) return;
    const Vec2 remaining = ScreenOf(*cameraRig) - position;
    const Vec2 push{EdgeStrength(remaining.x, strip) - EdgeStrength(position.x, strip),
                    EdgeStrength(remaining.y, strip) - EdgeStrength(position.y, strip)};
    Pan(FromXZ(push) * Time::Delta() * speed * GetPanSpeedForZoomLevel());
}

void CameraInputScheme::Pan(Vec3 offset) {
    // The late updates call this even with nothing to move, and a zero offset must not stop the
    // tracking.
    if (!cameraRig || offset == Vec3{}) return;
    cameraRig->StopTracking();
    cameraRig->PanCamera(offset);
}

void CameraInputScheme::ZoomAt(Vec2 pixel, float distance) {
    const float before = cameraRig->ZoomDist();
    cameraRig->SetZoom(distance);
    // Going from 20 to 10 gives a factor of 0.5, so the look point moves half of the way to the
    // floor point under the pixel, which stays roughly in place on the screen. A zoom that changes
    // nothing gives 0, and so no pan.
    Pan((cameraRig->FloorPointAt(pixel) - cameraRig->LookPosition()) * (1 - cameraRig->ZoomDist() / before));
}

void TouchInput::Subscribe(InputController& controller) {
    Listen(this, controller.pressed, &TouchInput::OnPress);
    Listen(this, controller.dragged, &TouchInput::OnDrag);
    Listen(this, controller.released, &TouchInput::OnRelease);
    Listen(this, controller.pinched, &TouchInput::OnPinch);
}

void TouchInput::OnLateUpdate() {
    if (!cameraRig) return;
    Pan(flickDirection * Time::Delta());
    flickDirection *= flickDecayFactor;
    // An overshot pinch is held for as long as a finger is down.
    if (!InputController::IsFingerOnScreen()) cameraRig->ZoomDecay();
}

void TouchInput::OnPress(const PointerActionInfo& pointer) {
    if (!pointer.touchId || !cameraRig) return;
    flickDirection = {};
    cameraRig->StopTracking();
}

void TouchInput::OnDrag(const PointerActionInfo& pointer) {
    if (!pointer.touchId || !cameraRig) return;
    const Vec3 slid =
        cameraRig->FloorPointAt(pointer.previousPosition) - cameraRig->FloorPointAt(pointer.currentPosition);
    // Each finger sends its own drag, so two that slide 4 metres together contribute 2 each.
    Pan(slid / static_cast<float>(InputController::Instance()->ActiveTouchCount()));
}

void TouchInput::OnRelease(const PointerActionInfo& pointer) {
    if (!cameraRig || pointer.flickVelocity == Vec2{} || Time::Delta() == 0) return;
    const Vec2 at = pointer.currentPosition;
    // The flick is in pixels per frame, so its slide over the floor is divided by the frame time:
    // 0.5 metres in 0.02 seconds become 25 metres per second.
    flickDirection =
        (cameraRig->FloorPointAt(at - pointer.flickVelocity) - cameraRig->FloorPointAt(at)) / Time::Delta();
}

void TouchInput::OnPinch(const PointerActionInfo& first, const PointerActionInfo& second) {
    const float before = Distance(first.previousPosition, second.previousPosition);
    const float now = Distance(first.currentPosition, second.currentPosition);
    if (!cameraRig || before == 0 || now == 0) return;
    // Fingers that go from 100 to 200 pixels apart halve the distance. The raw distance is used
    // because it carries the full overshoot.
    ZoomAt((first.currentPosition + second.currentPosition) / 2.0f, cameraRig->RawZoomDist() * before / now);
}

bool KeyboardMouseInput::ShouldActivate() const {
    return !InputController::IsFingerOnScreen() && (InputController::IsMouseInUse() || IsAnyKeyHeld());
}

void KeyboardMouseInput::Subscribe(InputController& controller) {
    Listen(this, controller.pressed, &KeyboardMouseInput::OnPress);
    Listen(this, controller.dragged, &KeyboardMouseInput::OnDrag);
    Listen(this, controller.spunWheel, &KeyboardMouseInput::OnWheel);
}

void KeyboardMouseInput::OnLateUpdate() {
    if (!cameraRig) return;
    // A mouse that has never moved reads as the corner.
    const Vec2 mouse = Input::MousePosition();
    if (mouse != Vec2{} && Box2{{}, ScreenOf(*cameraRig)}.Contains(mouse))
        PanWithScreenCoordinates(mouse, screenPanThreshold, mouseEdgePanSpeed);

    const Vec2 keys{Held(Key::Right, Key::D) - Held(Key::Left, Key::A),
                    Held(Key::Up, Key::W) - Held(Key::Down, Key::S)};
    Pan(FromXZ(keys) * Time::Delta() * mouseEdgePanSpeed * GetPanSpeedForZoomLevel());
    cameraRig->ZoomDecay();
}

void KeyboardMouseInput::OnPress(const PointerActionInfo& pointer) {
    if (pointer.mouseButton != MouseButton::Middle || !cameraRig) return;
    // Otherwise the rig would pan back to the tracked object in its next late update.
    cameraRig->StopTracking();
    cameraRig->PanTo(cameraRig->FloorPointAt(pointer.currentPosition));
}

void KeyboardMouseInput::OnDrag(const PointerActionInfo& pointer) {
    if (pointer.mouseButton != MouseButton::Right) return;
    // Acts like a stick: an offset of twice screenPanThreshold gives 2, and the pan goes on while
    // the mouse is held still away from its start.
    const Vec2 stick = (pointer.currentPosition - pointer.startPosition) / screenPanThreshold;
    Pan(FromXZ(stick) * Time::Delta() * mouseRmbPanSpeed * GetPanSpeedForZoomLevel());
}

void KeyboardMouseInput::OnWheel(float zoomAmount) {
    if (cameraRig) ZoomAt(Input::MousePosition(), cameraRig->RawZoomDist() - zoomAmount);
}

}  // namespace vandrel::TowerDefense
