#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vandrel::TowerDefense {

/// Looks down on a flat floor through the camera on its object, and keeps the view inside the map. The angle at which
/// the scene placed it is the one for the furthest zoom.
class CameraRig : public Component {
public:
    /// After the input schemes, and before what follows the view.
    static constexpr int kOrder = 10;

    /// Seconds of smoothing.
    float lookDampFactor = 0.1f;
    float movementDampFactor = 0.1f;
    /// Metres from the point looked at.
    float nearestZoom = 15;
    float furthestZoom = 40;
    float maxZoom = 60;
    /// A springy zoom gives way logarithmically beyond its range, and comes back.
    bool springyZoom = true;
    float zoomLogFactor = 10;
    float zoomRecoverSpeed = 20;
    float floorY = 0;
    /// Faces the way that the camera does at the nearest zoom.
    Ref<Object> zoomedCamAngle;
    Box2 mapSize{{-10, -10}, {10, 10}};

    void PanCamera(Vec3 offset);
    void PanTo(Vec3 point);
    /// Until it is inactive, or StopTracking.
    void TrackObject(Object& object);
    void StopTracking() { trackingObject = nullptr; }
    bool IsTracking() const { return trackingObject != nullptr; }

    void SetZoom(float distance);
    void ZoomCameraRelative(float delta) { SetZoom(rawZoomDist + delta); }
    /// One frame of springing back.
    void ZoomDecay();
    float ZoomDist() const { return zoomDist; }
    /// As requested, overshoot and all.
    float RawZoomDist() const { return rawZoomDist; }
    float CalculateZoomRatio() const { return InverseLerp(nearestZoom, furthestZoom, zoomDist); }

    Vec3 LookPosition() const { return lookPosition; }
    /// What a pixel shows of the floor; the floor's origin above the horizon.
    Vec3 FloorPointAt(Vec2 pixel) const { return OnFloor(cachedCamera->ScreenToRay(pixel)); }
    Vec2 GetScreenPos(Vec3 point) const { return cachedCamera->WorldToScreen(point); }

private:
    void OnWake() override;
    void OnLateUpdate() override;

    Vec3 OnFloor(Ray ray) const;
    Vec3 GetToCamVector() const;
    Vec3 CameraPosition() const { return lookPosition + GetToCamVector() * zoomDist; }
    Box2 LookBounds() const;

    Ref<Camera> cachedCamera;
    Ref<Object> trackingObject;
    Quat furthestRotation, nearestRotation;
    float zoomDist = 0;
    float rawZoomDist = 0;
    Vec3 lookPosition{};
    Vec3 currentLookPosition{};
    Vec3 lookVelocity{};
    Vec3 cameraVelocity{};
};

/// Where the CameraRig on its object starts.
class CameraInitialState : public Component {
public:
    enum class StartZoomMode { NoChange, FurthestZoom, NearestZoom };

    StartZoomMode startZoomMode = StartZoomMode::NoChange;
    Ref<Object> initialLookAt;

private:
    void OnStart() override;
};

}  // namespace vandrel::TowerDefense
