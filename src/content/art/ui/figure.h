#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/shapes.h"

/// The interface's art. Lengths are a sprite's own units, from its centre, with y up; angles run anticlockwise from x.
namespace vandrel::UiArt {

/// A flat shape, given by the distance to its edge: negative inside.
struct Figure {
    std::function<float(Vec2)> distance;
    Box2 bounds;

    /// Swollen, with rounded corners; a negative amount shrinks it.
    Figure Grown(float amount) const;
    /// A line along the edge.
    Figure Stroke(float width) const;
    Figure Moved(Vec2 offset) const;
    /// Both about the origin.
    Figure Turned(float degrees) const;
    Figure Scaled(float factor) const;
    /// With its mirror image across the y axis.
    Figure Paired() const;
    /// With copies spread evenly round the origin.
    Figure Repeated(int count) const;
    /// What lies above, or below, a height.
    Figure Above(float y) const;
    Figure Below(float y) const;
};

Figure operator|(const Figure& a, const Figure& b);
Figure operator&(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);

Vec2 Polar(float degrees, float radius);
Vec2 Turn(Vec2 point, float degrees);

Figure Disc(Vec2 center, float radius);
Figure Oval(Vec2 center, Vec2 radii);
Figure Slab(Vec2 center, Vec2 size, float cornerRadius = 0);
/// With round ends; the second form tapers.
Figure Line(Vec2 from, Vec2 to, float width);
Figure Line(Vec2 from, Vec2 to, float fromWidth, float toWidth);
/// A tapering line that bends towards `control`.
Figure Sweep(Vec2 from, Vec2 control, Vec2 to, float fromWidth, float toWidth);
Figure Polygon(std::vector<Vec2> corners);
/// A smooth outline that the points pull on; a point given twice is a sharp corner.
Figure Blob(const std::vector<Vec2>& points);
/// One point is straight up.
Figure Star(int points, float outerRadius, float innerRadius);
/// A glyph of the icon font, centred, with its longer side `size` long.
Figure Glyph(std::string_view name, float size);

}  // namespace vandrel::UiArt
