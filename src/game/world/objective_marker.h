#pragma once

#include <optional>

#include "engine/gui/label.h"

namespace vandrel {

/// A place that the player is being led to.
struct Objective {
    Vec3 position;
    Color color;
};

/// A diamond on the HUD that hangs over the objective with its distance. When that is out of sight it keeps to the
/// screen's edge, with an arrow.
class ObjectiveMarker {
public:
    /// Makes it, hidden. In a scene without the HUD there is none, and Update does nothing.
    void Build();
    /// Hides it without an objective, close to one, and while the game is paused.
    void Update(const std::optional<Objective>& objective, Vec3 player);

private:
    void PlaceOver(Vec3 projected, Vec2 screen);
    /// `along` is the axis of the edge that holds it: 0 for the top or bottom, 1 for a side.
    void KeepClearOfControls(Vec2 middle, Vec2 offset, Vec2 room, int along);
    /// `at` is where it stands now, on the screen.
    void KeepClearOfLines(Vec2 at, float lowest);
    /// On the screen, with its distance.
    Box2 WholeBox() const;

    Ref<UiRect> root;
    Ref<Image> diamond;
    Ref<Image> arrow;
    Ref<TextLabel> text;
};

}  // namespace vandrel
