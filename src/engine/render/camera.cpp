/*
 * Converts between world points and a camera's pixels, using its object's pose, its field of view
 * and the picture's shape. The size is read afresh on each call, so results follow a resized
 * screen or target.
 */
#include "engine/render/camera.h"

#include "engine/device/services.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"

namespace vandrel {

Camera* Camera::Main() {
    for (Camera* camera : FindAll<Camera>()) {
        if (camera->IsActiveAndEnabled() && camera->Owner().Tag() == kMainTag) return camera;
    }
    return nullptr;
}

Int2 Camera::PixelSize() const {
    // At least 1 a side, so that Aspect never divides by 0.
    return glm::max(target ? Int2(target->Width(), target->Height()) : Int2(App::ScreenWidth(), App::ScreenHeight()),
                    1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const { return Vec2(Aspect(), 1) * std::tan(Radians(fieldOfView) / 2); }

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (point - Position());
    if (local.z == 0) return {};
    // Behind the camera z is negative and the division mirrors the point, so check z before using
    // x and y.
    return {0.5f + 0.5f * Vec2(local) / (HalfExtent() * local.z), local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 slope = (2.0f * pixel / Vec2(PixelSize()) - 1.0f) * HalfExtent();
    return {Position(), Owner().Rotation() * Normalize(Vec3(slope, 1))};
}

void Camera::Render() { Graphics::DrawTarget(*this); }

}  // namespace vandrel
