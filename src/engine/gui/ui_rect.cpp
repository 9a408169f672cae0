/*
 * Sets up rectangles from anchors, offsets and a pivot, and converts between their units and
 * pixels. The setters write plain fields, while the queries build a Frame for the object on each
 * call, so they see the latest values.
 */
#include "engine/gui/ui_rect.h"

#include <stdexcept>

#include "engine/gui/backend/frame.h"

namespace vandrel {

UiRect& UiRect::Create(std::string name, Object* parent) {
    return Object::Create(std::move(name), parent).Add<UiRect>();
}

UiRect& UiRect::Place(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = anchor;
    position = offset;
    size = newSize;
    return *this;
}

UiRect& UiRect::Pin(Vec2 anchor, Vec2 offset, Vec2 newSize) {
    pivot = anchor;
    return Place(anchor, offset, newSize);
}

UiRect& UiRect::Stretch(Insets insets) { return Stretch({0, 0}, {1, 1}, insets); }

UiRect& UiRect::Stretch(Vec2 minAnchor, Vec2 maxAnchor, Insets insets) {
    anchorMin = minAnchor;
    anchorMax = maxAnchor;
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

void UiRect::SetOffsets(Vec2 offsetMin, Vec2 offsetMax) {
    size = offsetMax - offsetMin;
    // With the pivot at 0.5, offsets of 10 and -30 give a size of -40 and a position of -10.
    position = offsetMin + size * pivot;
}

Vec2 UiRect::ResolvedSize() const {
    // Without an anchor box to add, the size does not depend on the parent, and no frame is
    // needed.
    const bool standsAlone = anchorMin == anchorMax && !Owner().Get<Canvas>();
    return standsAlone ? size : Frame::Of(Owner()).box.Size();
}

Box2 UiRect::ScreenBox() const {
    const Frame frame = Frame::Of(Owner());
    return frame.ToScreen(frame.box);
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const { return Frame::Of(Owner()).ToLocal(pixel); }

Vec2 UiRect::LocalToScreen(Vec2 point) const { return Frame::Of(Owner()).ToScreen(point); }

void UiRect::SetScreenPosition(Vec2 pixel) {
    const Frame parent = Owner().Parent() ? Frame::Of(*Owner().Parent()) : Frame{};
    // Both points are taken in the parent's units, so their difference is the shift that position
    // needs, whatever the anchors.
    position += parent.ToLocal(pixel) - parent.ToLocal(parent.Child(*this).origin);
}

UiRect& RectOf(const Object& object) {
    UiRect* rect = object.Get<UiRect>();
    if (!rect) throw std::logic_error("\"" + object.Name() + "\" has no UiRect: make it with UiRect::Create");
    return *rect;
}

}  // namespace vandrel
