/*
 * Flattens the trees under the root canvases into one list, handing frame, clip, alpha and sort
 * order down from object to child by value, so that siblings never touch each other's state. The
 * constructor does the whole walk and then sorts. The queries only read the result, from its back,
 * because what is drawn last lies on top.
 */
#include "engine/gui/backend/display_list.h"

#include "engine/gui/backend/text_layout.h"
#include "engine/scene/scene.h"

namespace vandrel {

bool Placed::IsVisible() const {
    constexpr float kFaintest = 0.5f / 255;
    // Half of one step in 8-bit alpha; less than this rounds to 0.
    if (alpha * graphic->color.a < kFaintest) return false;
    Box2 drawn = frame.box;
    // Text may reach beyond its rectangle or fill little of it, so the bounds of the set text
    // count instead.
    if (const auto* label = As<TextLabel>()) {
        const Box2& bounds = label->Layout().Set(frame.box.Size()).bounds;
        drawn = {frame.box.min + bounds.min, frame.box.min + bounds.max};
    }
    return HasArea(drawn) && HasArea(Intersection(frame.ToScreen(drawn), clip));
}

DisplayList::DisplayList() {
    for (const Canvas* canvas : FindAll<Canvas>()) {
        if (canvas->IsRoot()) AddTree(canvas->Owner(), {.clip = WholeScreen(), .sortOrder = canvas->sortOrder});
    }
    // Must be stable: items of equal order stay as the walk met them, parents before children.
    std::ranges::stable_sort(items, {}, &Placed::sortOrder);
}

void DisplayList::AddTree(const Object& object, Placed inherited) {
    const Canvas* canvas = object.Get<Canvas>();
    if (!object.IsActive() || (canvas && !canvas->IsEnabled())) return;

    if (canvas && canvas->IsRoot()) {
        inherited.frame = Frame::OfRoot(*canvas);
    } else if (const UiRect* rect = object.Get<UiRect>()) {
        inherited.frame = inherited.frame.Child(*rect);
    }
    if (canvas && canvas->overrideSorting) {
        inherited.sortOrder = canvas->sortOrder;
        inherited.clip = WholeScreen();
    }
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) {
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksPointer &= group->blocksPointer;
    }
    for (Component* component : object.Components()) {
        if (!component->IsEnabled() || !ComponentQuery::For<Graphic>().Matches(*component)) continue;
        inherited.graphic = static_cast<Graphic*>(component);
        items.push_back(inherited);
    }
    // Comes after the object's own graphics are listed, so a mask clips what lies below it but not
    // those.
    if (const auto* mask = object.Get<RectMask>(); mask && mask->IsEnabled()) {
        inherited.clip = Intersection(inherited.clip, inherited.frame.ToScreen(inherited.frame.box));
    }
    for (const Object* child : object.Children()) AddTree(*child, inherited);
}

const Placed* DisplayList::At(Vec2 pixel) const {
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const Placed& p) { return p.Catches(pixel); });
    return found == items.rend() ? nullptr : &*found;
}

const Placed* DisplayList::LastWithin(const Object& root) const {
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const Placed& p) { return p.graphic->Owner().IsWithin(root); });
    return found == items.rend() ? nullptr : &*found;
}

}  // namespace vandrel
