#pragma once

#include "game/levels/towerdefense/input/camera_rig.h"
#include "game/levels/towerdefense/input/input_controller.h"

namespace vandrel::TowerDefense {

/// One way to play. It listens while it is enabled, and does its per-frame work in the late update, so that it sees
/// the very key that woke it.
class InputScheme : public Component {
public:
    virtual bool ShouldActivate() const = 0;
    virtual bool IsDefault() const { return false; }

protected:
    /// Calls a method on a signal, while this scheme is enabled.
    template <class T, class Method, class... Args>
    void Listen(T* self, Signal<Args...>& signal, Method method) {
        signal.Connect(self, [self, method](Args... args) {
            if (self->IsActiveAndEnabled()) (self->*method)(args...);
        });
    }
};

/// Keeps one of the schemes on its object enabled: the one whose device was last used.
class InputSchemeSwitcher : public Component {
public:
    /// Before the controller tells of the press that changes the scheme.
    static constexpr int kOrder = InputController::kOrder - 1;

    void OnWake() override;
    void OnUpdate() override;

protected:
    Ref<InputScheme> currentScheme;
};

class CameraInputScheme : public InputScheme {
public:
    Ref<CameraRig> cameraRig;
    /// The pan speed at the nearest zoom, as a share of that at the furthest.
    float nearZoomPanSpeedModifier = 0.2f;

    void OnWake() override;

protected:
    virtual void Subscribe(InputController& controller) = 0;

    float GetPanSpeedForZoomLevel() const;
    /// Pans for one frame, if the position lies within `strip` pixels of an edge of the screen.
    void PanWithScreenCoordinates(Vec2 position, float strip, float speed);
    /// Ends any tracking.
    void Pan(Vec3 offset);
    /// Closes in on what a pixel shows.
    void ZoomAt(Vec2 pixel, float distance);
};

/// Drag and flick to pan, pinch to zoom.
class TouchInput : public CameraInputScheme {
public:
    float panSpeed = 5;
    /// The share of a flick that is left after each frame.
    float flickDecayFactor = 0.2f;

    bool ShouldActivate() const override { return InputController::IsFingerOnScreen(); }
    bool IsDefault() const override { return true; }
    void OnLateUpdate() override;

protected:
    void Subscribe(InputController& controller) override;
    virtual void OnPress(const PointerActionInfo& pointer);
    virtual void OnDrag(const PointerActionInfo& pointer);
    virtual void OnRelease(const PointerActionInfo& pointer);

private:
    void OnPinch(const PointerActionInfo& first, const PointerActionInfo& second);

    Vec3 flickDirection{};  ///< Metres per second.
};

/// Keys, the screen's edges and the right button pan; the wheel zooms; the middle button jumps.
class KeyboardMouseInput : public CameraInputScheme {
public:
    float screenPanThreshold = 40;  ///< Pixels.
    float mouseEdgePanSpeed = 30;
    float mouseRmbPanSpeed = 15;

    bool ShouldActivate() const override;
    void OnLateUpdate() override;

protected:
    void Subscribe(InputController& controller) override;

private:
    void OnPress(const PointerActionInfo& pointer);
    void OnDrag(const PointerActionInfo& pointer);
    void OnWheel(float zoomAmount);
};

}  // namespace vandrel::TowerDefense
