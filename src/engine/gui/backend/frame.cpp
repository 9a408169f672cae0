/*
 * Works frames out from the top down: a root canvas spans the screen around its centre, and a
 * rectangle below it is placed in its parent's box and axes. Scale and rotation gather in the two
 * axis vectors, so one frame is enough to go between units and pixels.
 */
#include "engine/gui/backend/frame.h"

#include "engine/device/services.h"

namespace vandrel {

Box2 WholeScreen() { return {{0, 0}, Vec2(App::ScreenWidth(), App::ScreenHeight())}; }

Frame Frame::Of(const Object& object) {
    if (const Canvas* canvas = object.Get<Canvas>(); canvas && canvas->IsRoot()) return OfRoot(*canvas);
    const Frame parent = object.Parent() ? Of(*object.Parent()) : Frame{};
    const UiRect* rect = object.Get<UiRect>();
    return rect ? parent.Child(*rect) : parent;
}

Frame Frame::OfRoot(const Canvas& canvas) {
    const float scale = canvas.ScaleFactor();
    const Vec2 center = WholeScreen().Center();
    // At scale 2 on a 1920 by 1080 screen, the box runs from (-480, -270) to (480, 270).
    return {{-center / scale, center / scale}, center, {scale, 0}, {0, scale}};
}

Frame Frame::Child(const UiRect& rect) const {
    const Vec2 anchorSize = (rect.anchorMax - rect.anchorMin) * box.Size();
    // Anchors 0 and 1 in a parent 100 wide, with a size of -20, give 80.
    const Vec2 size = anchorSize + rect.size;
    const Vec2 pivot = box.min + rect.anchorMin * box.Size() + anchorSize * rect.pivot + rect.position;

    const Transform& local = rect.Owner().Local();
    const Vec3 x = local.rotation * kRight * local.scale.x;
    const Vec3 y = local.rotation * kUp * local.scale.y;
    return {{-rect.pivot * size, (1.0f - rect.pivot) * size},
            ToScreen(pivot),
            right * x.x + up * x.y,
            right * y.x + up * y.y};
}

Vec2 Frame::ToLocal(Vec2 pixel) const {
    if (Area() == 0) return {};
    const Vec2 offset = pixel - origin;
    // Cramer's rule, undoing ToScreen for a point; it divides by the area, hence the check above.
    return Vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / Area();
}

Box2 Frame::ToScreen(const Box2& local) const {
    const Vec2 center = ToScreen(local.Center());
    const Vec2 half = (glm::abs(right * local.Width()) + glm::abs(up * local.Height())) * 0.5f;
    return {center - half, center + half};
}

}  // namespace vandrel
