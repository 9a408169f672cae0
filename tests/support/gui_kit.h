#pragma once

#include "engine/gui/gui.h"
#include "support/fixtures.h"

namespace vandrel {

/// A scene with one canvas, whose units are the pixels of the 1280 × 720 screen.
class CanvasTest : public EngineTest {
protected:
    /// Placed by its bottom left corner, from its parent's.
    UiRect& Box(Vec2 corner, Vec2 size, Object* parent = nullptr) {
        return UiRect::Create("Box", parent ? parent : &canvas.Owner()).Pin({0, 0}, corner, size);
    }

    /// On a new box whose image catches the pointer.
    template <class T = Image>
    T& Touchable(Vec2 corner, Vec2 size, Object* parent = nullptr) {
        Object& object = Box(corner, size, parent).Owner();
        object.Add<Image>().catchesPointer = true;
        return object.GetOrAdd<T>();
    }

    Canvas& canvas = Canvas::Create("Canvas", {1280, 720});
};

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 0.01f; }

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return Distance(arg.min, Vec2(left, bottom)) + Distance(arg.max, Vec2(right, top)) < 0.02f;
}

}  // namespace vandrel
