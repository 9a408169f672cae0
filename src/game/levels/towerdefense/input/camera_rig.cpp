/*
 * Turns pan and zoom requests into a target look point and distance, then eases the real camera
 * towards them in OnLateUpdate. The targets lookPosition and zoomDist change at once, while
 * currentLookPosition and the object's own position lag behind. Pans and zooms both end in
 * PanCamera, which clamps the look point to bounds that depend on the zoom.
 */
#include "game/levels/towerdefense/input/camera_rig.h"

#include "engine/math/spring.h"

namespace vandrel::TowerDefense {

void CameraRig::OnWake() {
    cachedCamera = Owner().Get<Camera>();
    lookPosition = currentLookPosition = OnFloor({Position(), Owner().Forward()});
    furthestRotation = FromToRotation(kUp, -Owner().Forward());
    nearestRotation = zoomedCamAngle ? FromToRotation(kUp, -zoomedCamAngle->Forward()) : furthestRotation;
    zoomDist = rawZoomDist = Distance(lookPosition, Position());
}

void CameraRig::OnLateUpdate() {
    if (trackingObject) PanTo(trackingObject->Position());
    if (trackingObject && !trackingObject->IsActiveInTree()) StopTracking();
    currentLookPosition = SmoothDamp(currentLookPosition, lookPosition, lookVelocity, lookDampFactor, Time::Delta());
    Owner().SetPosition(SmoothDamp(Position(), CameraPosition(), cameraVelocity, movementDampFactor, Time::Delta()));
    Owner().LookAt(currentLookPosition);
}

void CameraRig::PanCamera(Vec3 offset) {
    const Box2 bounds = LookBounds();
    const Vec3 wanted = lookPosition + offset;
    lookPosition = FromXZ(glm::clamp(XZ(wanted), bounds.min, bounds.max), wanted.y);
}

void CameraRig::PanTo(Vec3 point) { PanCamera(WithY(point, floorY) - lookPosition); }

void CameraRig::TrackObject(Object& object) {
    trackingObject = object;
    PanTo(object.Position());
}

void CameraRig::SetZoom(float distance) {
    zoomDist = Clamp(distance, nearestZoom, furthestZoom);
    rawZoomDist = springyZoom ? distance : zoomDist;
    // With the default settings, a request of 49 overshoots 40 by 9, and log(10) / log(10) adds 1,
    // which gives 41. A request beyond maxZoom adds no more than one of 60 does.
    const float overshoot = springyZoom ? std::min(distance, std::max(maxZoom, furthestZoom)) - zoomDist : 0;
    zoomDist += Sign(overshoot) * std::log1p(std::abs(overshoot)) / std::log(zoomLogFactor);
    PanCamera({});
}

void CameraRig::ZoomDecay() {
    if (springyZoom)
        SetZoom(Lerp(rawZoomDist, Clamp(rawZoomDist, nearestZoom, furthestZoom), zoomRecoverSpeed * Time::Delta()));
}

Vec3 CameraRig::OnFloor(Ray ray) const {
    const float distance = (floorY - ray.origin.y) / ray.direction.y;
    // From above the floor, a level ray gives no finite distance and a rising one a negative
    // distance. Both fall back to a fixed point.
    return std::isfinite(distance) && distance > 0 ? ray.At(distance) : kUp * floorY;
}

Vec3 CameraRig::GetToCamVector() const {
    // A zoom ratio of 0.5 becomes 0.75, so the angle changes fastest close to the nearest zoom.
    return Slerp(nearestRotation, furthestRotation, 1 - Square(1 - CalculateZoomRatio())) * kUp;
}

/// Where the look point may be, for the view that the rig is heading for.
Box2 CameraRig::LookBounds() const {
    const Quat view = LookRotation(-GetToCamVector());
    const Vec2 half = cachedCamera->HalfExtent();
    const auto leftCorner = [&](float y) {
        return OnFloor({CameraPosition(), Normalize(view * Vec3(-half.x, y, 1))}) - lookPosition;
    };
    const Vec3 bottom = leftCorner(-half.y);
    const Vec2 min = mapSize.min - XZ(bottom);
    // With a map from -10 to 10 and a bottom.x of -4, x may run from -6 to 6. If the view outgrows
    // the map, the outer max keeps the upper bound from falling below the lower one, which clamp
    // requires.
    return {min, glm::max(min, mapSize.max - Vec2(-bottom.x, leftCorner(half.y).z))};
}

void CameraInitialState::OnStart() {
    CameraRig& rig = *Owner().Get<CameraRig>();
    // The zoom comes before the pan, because the bounds that limit the pan are worked out from it.
    if (startZoomMode == StartZoomMode::FurthestZoom) rig.SetZoom(rig.furthestZoom);
    if (startZoomMode == StartZoomMode::NearestZoom) rig.SetZoom(rig.nearestZoom);
    if (initialLookAt) rig.PanTo(initialLookAt->Position());
}

}  // namespace vandrel::TowerDefense
