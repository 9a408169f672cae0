#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Distances inwards from a rectangle's edges.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Places its object in its parent's rectangle, in canvas units with y up. The object's local scale, and its local
/// rotation about z, act about the pivot; its 3D position plays no part. Fields are read live.
class UiRect : public Component {
public:
    /// A new object with a rectangle.
    static UiRect& Create(std::string name, Object* parent);

    /// Corners of the anchor box, as shares of the parent's rectangle.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the same share of the anchor box.
    Vec2 position{};
    /// Added to the anchor box's size: simply the size when the anchors coincide.
    Vec2 size{100, 100};

    /// Both anchors at one point; the pivot stays.
    UiRect& Place(Vec2 anchor, Vec2 offset, Vec2 newSize);
    /// The same, with the pivot at that point too: hugs an edge or a corner.
    UiRect& Pin(Vec2 anchor, Vec2 offset, Vec2 newSize);
    /// Fills the parent, or a share of it.
    UiRect& Stretch(Insets insets = {});
    UiRect& Stretch(Vec2 minAnchor, Vec2 maxAnchor, Insets insets = {});

    /// From the anchor box's corners to the rectangle's.
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);

    /// The size that anchors and parents give it now. Layout groups act once a frame, or on Gui::LayOut.
    Vec2 ResolvedSize() const;
    /// In pixels from the bottom left.
    Box2 ScreenBox() const;
    /// Between pixels and this rectangle's own units, measured from its pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 point) const;
    /// Moves the pivot to a pixel.
    void SetScreenPosition(Vec2 pixel);
};

/// The rectangle of an interface object; throws when it has none.
UiRect& RectOf(const Object& object);
inline UiRect& RectOf(const Component& component) { return RectOf(component.Owner()); }

}  // namespace vandrel
