#pragma once

#include "engine/gui/canvas.h"

namespace vandrel {

inline Box2 Intersection(const Box2& a, const Box2& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool HasArea(const Box2& box) { return box.Width() > 0 && box.Height() > 0; }

/// A rectangle worked out: its box, measured from its pivot, and where that lies on the screen.
struct Frame {
    Box2 box;
    /// In pixels: the pivot, and one unit along each axis.
    Vec2 origin{};
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    /// Of any object. One without a rectangle has its parent's.
    static Frame Of(const Object& object);
    static Frame OfRoot(const Canvas& canvas);
    Frame Child(const UiRect& rect) const;

    Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// Zero when it is scaled to nothing.
    Vec2 ToLocal(Vec2 pixel) const;
    /// Pixels for each unit.
    Vec2 Scale() const { return {Length(right), Length(up)}; }
    /// The upright box around one of its own.
    Box2 ToScreen(const Box2& local) const;
    Box2 ToLocal(const Box2& pixels) const { return {ToLocal(pixels.min), ToLocal(pixels.max)}; }
    bool Contains(Vec2 pixel) const { return Area() != 0 && box.Contains(ToLocal(pixel)); }

private:
    float Area() const { return right.x * up.y - right.y * up.x; }
};

Box2 WholeScreen();

}  // namespace vandrel
