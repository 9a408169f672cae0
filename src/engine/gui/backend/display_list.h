#pragma once

#include <vector>

#include "engine/gui/backend/frame.h"
#include "engine/gui/image.h"

namespace vandrel {

/// A running graphic, with what it inherits from the objects above it.
struct Placed {
    Graphic* graphic = nullptr;
    Frame frame;
    Box2 clip;
    float alpha = 1;
    bool blocksPointer = true;
    int sortOrder = 0;

    template <class T>
    T* As() const {
        return ComponentQuery::For<T>().Matches(*graphic) ? static_cast<T*>(graphic) : nullptr;
    }
    bool Catches(Vec2 pixel) const {
        return graphic->catchesPointer && blocksPointer && clip.Contains(pixel) && frame.Contains(pixel);
    }
    /// Neither faded out nor wholly clipped.
    bool IsVisible() const;
};

/// Every graphic on a running canvas as things stand, in drawing order. It is made when something is drawn or touched,
/// so an interface that is left alone costs nothing.
class DisplayList {
public:
    DisplayList();

    const std::vector<Placed>& Items() const { return items; }
    /// The topmost that catches a touch.
    const Placed* At(Vec2 pixel) const;
    /// The last one drawn of those on and below an object.
    const Placed* LastWithin(const Object& root) const;

private:
    void AddTree(const Object& object, Placed inherited);

    std::vector<Placed> items;
};

}  // namespace vandrel
