#pragma once

#include "engine/gui/ui_rect.h"

namespace vandrel {

/// Draws the interface objects below it, parents first. The outermost canvas of a tree covers the screen and sets the
/// scale. A disabled canvas hides its tree, which keeps running but takes no input.
class Canvas : public Component {
public:
    enum class Scaling {
        Blend,   ///< Between fitting the reference's width (`matchHeight` 0) and its height (1).
        Expand,  ///< The canvas is never smaller than the reference, either way.
        Pixels,
    };

    /// A root object with a rectangle and a canvas.
    static Canvas& Create(std::string name, Vec2 referenceSize, int sortOrder = 0, Object* parent = nullptr);

    Scaling scaling = Scaling::Expand;
    Vec2 referenceSize{1920, 1080};
    float matchHeight = 1;
    /// Higher draws later. An inner canvas has an order of its own only with `overrideSorting`.
    int sortOrder = 0;
    bool overrideSorting = false;

    bool IsRoot() const;
    Canvas& Root();
    /// Pixels for each canvas unit.
    float ScaleFactor() const;
};

/// Fades, or shuts off, everything on and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

/// Clips drawing and touches below its object to its rectangle.
class RectMask : public Component {};

}  // namespace vandrel
