/*
 * Works out how a canvas scales to the screen: an inner canvas passes the question outwards, and
 * the outermost compares the screen with its reference size.
 */
#include "engine/gui/canvas.h"

#include "engine/gui/backend/frame.h"

namespace vandrel {
namespace {

Canvas* Outer(const Canvas& canvas) {
    const Object* parent = canvas.Owner().Parent();
    return parent ? parent->GetAbove<Canvas>() : nullptr;
}

}  // namespace

Canvas& Canvas::Create(std::string name, Vec2 referenceSize, int sortOrder, Object* parent) {
    Canvas& canvas = UiRect::Create(std::move(name), parent).Stretch().Owner().Add<Canvas>();
    canvas.referenceSize = referenceSize;
    canvas.sortOrder = sortOrder;
    return canvas;
}

bool Canvas::IsRoot() const { return !Outer(*this); }

Canvas& Canvas::Root() { return IsRoot() ? *this : Outer(*this)->Root(); }

float Canvas::ScaleFactor() const {
    if (const Canvas* outer = Outer(*this)) return outer->ScaleFactor();
    const Vec2 fit = glm::max(WholeScreen().Size(), 1.0f) / glm::max(referenceSize, 1.0f);
    switch (scaling) {
        // On a screen as wide as the reference and twice as high, a `matchHeight` of 0 gives 1, 1
        // gives 2 and 0.5 gives about 1.41. Expand would take the smaller fit, 1.
        case Scaling::Blend: return fit.x * std::pow(fit.y / fit.x, matchHeight);
        case Scaling::Expand: return std::min(fit.x, fit.y);
        case Scaling::Pixels: break;
    }
    return 1;
}

}  // namespace vandrel
