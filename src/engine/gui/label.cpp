/*
 * Answers questions about a label's text through a TextLayout that is made at the first one and
 * then kept.
 */
#include "engine/gui/label.h"

#include "engine/gui/backend/frame.h"
#include "engine/gui/backend/text_layout.h"

namespace vandrel {

TextLayout& TextLabel::Layout() const {
    if (!*layout) *layout = std::make_shared<TextLayout>(*this);
    return **layout;
}

std::string TextLabel::ShownText() const { return Layout().ShownText(); }

Vec2 TextLabel::PreferredSize(float width) const { return Layout().Measure(width); }

bool TextLabel::IsClipped() const { return Layout().Set(Frame::Of(Owner()).box.Size()).clipped; }

float TextLabel::FittedSize() const { return Layout().Set(Frame::Of(Owner()).box.Size()).fontSize; }

Box2 TextLabel::TextBounds() const {
    const Box2 box = Frame::Of(Owner()).box;
    const Box2& bounds = Layout().Set(box.Size()).bounds;
    // The layout counts from the box's lower corner: with box.min (-50, -20), a bound at (10, 5)
    // becomes (-40, -15).
    return {box.min + bounds.min, box.min + bounds.max};
}

}  // namespace vandrel
