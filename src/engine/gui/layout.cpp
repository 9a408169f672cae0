/*
 * Sizes and places the rectangles under stacks, grids and fitters. FinishFrame and LayOut pick the
 * objects that no group arranges, and LayOutGroup takes each through X and then Y. For an axis,
 * FitTree works from the members upwards and sets fitted sizes, then ArrangeTree works downwards
 * and shares out each group's room. Wishes are worked out anew whenever they are needed, from the
 * sizes that the rectangles have at that moment, so the order of these steps matters.
 */
#include "engine/gui/layout.h"

#include "engine/gui/gui.h"
#include "engine/scene/scene.h"

// Widths are settled for a whole tree before heights, because wrapped text is as tall as its width makes it.
namespace vandrel {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

/// What an object asks for along one axis.
struct Wish {
    float min = 0;
    float preferred = 0;
    // Its share in dividing spare room; 0 takes none.
    float flexible = 0;
};

template <class T>
T* Enabled(const Object& object) {
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

std::vector<UiRect*> Members(const LayoutGroup& group) {
    std::vector<UiRect*> members;
    members.reserve(group.Owner().Children().size());
    for (const Object* child : group.Owner().Children()) {
        // A disabled LayoutElement counts as absent, so its `ignoreLayout` has no effect.
        const auto* element = Enabled<LayoutElement>(*child);
        UiRect* rect = child->Get<UiRect>();
        if (rect && child->IsActive() && !(element && element->ignoreLayout)) members.push_back(rect);
    }
    return members;
}

float Padding(const LayoutGroup& group, int axis) {
    return axis == kX ? group.padding.left + group.padding.right : group.padding.top + group.padding.bottom;
}

/// Where something starts, from the left or the top, when it leaves `spare` room in its group.
float AlignedStart(const LayoutGroup& group, int axis, float spare) {
    // share.y counts from the bottom but the result from the top, hence 1 - share.y. Centred with
    // 40 to spare and a top padding of 10, the start is 10 + 20 = 30.
    const Vec2 share = ShareOf(group.childAlign);
    return axis == kX ? group.padding.left + spare * share.x : group.padding.top + spare * (1 - share.y);
}

void Put(UiRect& rect, int axis, float start, float length) {
    // With both anchors on the left or top edge, `size` is the length itself and `position` is the
    // pivot's distance from that edge. Start 10, length 100 and a pivot of 0.5 give x = 60, or y =
    // -60.
    rect.anchorMin[axis] = rect.anchorMax[axis] = axis == kX ? 0 : 1;
    rect.size[axis] = length;
    rect.position[axis] = axis == kX ? start + length * rect.pivot.x : -start - length * (1 - rect.pivot.y);
}

Wish GroupWish(const LayoutGroup& group, int axis);

/// `fallback` is for an object that has nothing to say.
Wish WishOf(const UiRect& rect, int axis, Wish fallback) {
    Wish wish = fallback;
    if (const auto* group = Enabled<LayoutGroup>(rect.Owner())) {
        wish = GroupWish(*group, axis);
    } else if (const auto* label = Enabled<TextLabel>(rect.Owner())) {
        // A label may shrink to nothing. Its height is measured at its resolved width, which the
        // pass over X has already set.
        wish = {0, label->PreferredSize(axis == kX ? kInfinity : rect.ResolvedSize().x)[axis]};
    }
    if (const auto* element = Enabled<LayoutElement>(rect.Owner())) {
        wish.preferred = (axis == kX ? element->preferredWidth : element->preferredHeight).value_or(wish.preferred);
        // A minimum that was not set gives way to a smaller preferred size, while one that was set
        // raises it. A wish of 80 to 120 with a preferred width of 50 becomes 50 to 50; with a
        // minimum width of 100 as well, 100 to 100.
        wish.min = (axis == kX ? element->minWidth : element->minHeight).value_or(std::min(wish.min, wish.preferred));
        wish.preferred = std::max(wish.preferred, wish.min);
        wish.flexible = element->flexible[axis];
    }
    return wish;
}

bool RunsAlong(const StackLayout& stack, int axis) {
    return (stack.direction == StackLayout::Direction::Horizontal) == (axis == kX);
}

bool Controls(const StackLayout& stack, int axis) { return axis == kX ? stack.controlWidth : stack.controlHeight; }

Wish MemberWish(const StackLayout& stack, const UiRect& rect, int axis) {
    const bool expands = axis == kX ? stack.expandWidth : stack.expandHeight;
    // Where the stack does not control this axis, the present size is both minimum and preferred,
    // so it is left as it is.
    Wish wish{rect.size[axis], rect.size[axis]};
    if (Controls(stack, axis)) {
        // A size that was stretched last frame says nothing of what its object wants.
        const auto* element = Enabled<LayoutElement>(rect.Owner());
        const bool stretches = expands || (element && element->flexible[axis] > 0);
        wish = WishOf(rect, axis, stretches ? Wish{} : wish);
    }
    if (expands) wish.flexible = std::max(wish.flexible, 1.0f);
    return wish;
}

Wish StackWish(const StackLayout& stack, int axis) {
    const std::vector<UiRect*> members = Members(stack);
    Wish total;
    for (const UiRect* member : members) {
        const Wish wish = MemberWish(stack, *member, axis);
        const float gap = member == members.front() ? 0 : stack.spacing;
        // Along the stack members and gaps add up, across it the largest counts: 50 and 70 with a
        // spacing of 10 want 130 along and 70 across.
        if (RunsAlong(stack, axis)) {
            total = {total.min + gap + wish.min, total.preferred + gap + wish.preferred,
                     total.flexible + wish.flexible};
        } else {
            total = {std::max(total.min, wish.min), std::max(total.preferred, wish.preferred)};
        }
    }
    return {total.min + Padding(stack, axis), total.preferred + Padding(stack, axis), total.flexible};
}

void ArrangeAlong(const StackLayout& stack, int axis, float room) {
    const Wish total = StackWish(stack, axis);
    // How far all members get from minimum to preferred: wishes of 100 to 200 in a room of 150
    // give 0.5. Equal totals would divide by zero, so they count as granted in full.
    const float granted = total.min == total.preferred ? 1 : InverseLerp(total.min, total.preferred, room);
    const float spare = std::max(0.0f, room - total.preferred);
    // Flexible members use up the spare room, which leaves nothing to align.
    float start = AlignedStart(stack, axis, total.flexible > 0 ? 0 : spare);
    for (UiRect* member : Members(stack)) {
        const Wish wish = MemberWish(stack, *member, axis);
        // In proportion: 60 to spare among flexible 1 and 2 gives 20 and 40.
        const float extra = total.flexible > 0 ? spare * wish.flexible / total.flexible : 0;
        const float cell = Lerp(wish.min, wish.preferred, granted) + extra;
        const float length = Controls(stack, axis) ? cell : wish.preferred;
        // `start` has the padding in it already. The difference of the two calls drops it and
        // leaves the alignment within the cell: a length of 60 centred in 100 moves by 20.
        Put(*member, axis, start + AlignedStart(stack, axis, cell - length) - AlignedStart(stack, axis, 0), length);
        start += cell + stack.spacing;
    }
}

void ArrangeAcross(const StackLayout& stack, int axis, float room) {
    const float inner = room - Padding(stack, axis);
    for (UiRect* member : Members(stack)) {
        const Wish wish = MemberWish(stack, *member, axis);
        const bool fills = Controls(stack, axis) && wish.flexible > 0;
        // With 100 inside, a wish of 20 to 60 gets 60, or 100 if it fills. A member that is not
        // controlled has equal limits and keeps its size.
        const float length = Clamp(inner, wish.min, fills ? inner : wish.preferred);
        Put(*member, axis, AlignedStart(stack, axis, inner - length), length);
    }
}

/// Columns and rows.
Int2 GridShape(const GridLayout& grid, int count) {
    // One spacing is added because the last column has none after it: a room of 320 with cells of
    // 100 and a spacing of 10 gives 330 / 110 = 3 columns. The width decides on both axes, so the
    // height relies on X being done.
    const float room = RectOf(grid).ResolvedSize().x - Padding(grid, kX) + grid.spacing.x;
    constexpr float kRounding = 0.001f;
    // The small addition keeps a quotient such as 2.9999 from losing a column.
    const int fitting = FloorToInt(room / (grid.cellSize.x + grid.spacing.x) + kRounding);
    const int columns = Clamp(grid.columns > 0 ? grid.columns : fitting, 1, count);
    // Rounds up, so a row that is not full counts: 7 members in 3 columns take (7 + 2) / 3 = 3
    // rows.
    return {columns, (count + columns - 1) / columns};
}

float GridLength(const GridLayout& grid, int axis, int cells) {
    return Padding(grid, axis) + cells * grid.cellSize[axis] + std::max(0, cells - 1) * grid.spacing[axis];
}

void ArrangeGrid(const GridLayout& grid, int axis, float room) {
    const std::vector<UiRect*> members = Members(grid);
    const int count = static_cast<int>(members.size());
    const Int2 shape = GridShape(grid, count);
    const float start = AlignedStart(grid, axis, room - GridLength(grid, axis, shape[axis]));
    for (int i = 0; i < count; ++i) {
        // Members fill row after row: in 3 columns, number 4 lands in column 1 of row 1, all
        // counted from 0.
        const int cell = axis == kX ? i % shape.x : i / shape.x;
        Put(*members[i], axis, start + cell * (grid.cellSize[axis] + grid.spacing[axis]), grid.cellSize[axis]);
    }
}

Wish GroupWish(const LayoutGroup& group, int axis) {
    if (const auto* stack = dynamic_cast<const StackLayout*>(&group)) {
        const Wish wish = StackWish(*stack, axis);
        // The flexible part stays behind: members that stretch do not make their group stretch in
        // the one above. That takes a LayoutElement on the group, or a parent that expands.
        return {wish.min, wish.preferred};
    }
    // A new kind of LayoutGroup needs a branch here and in ArrangeTree, as this cast throws for
    // anything but a grid.
    const auto& grid = dynamic_cast<const GridLayout&>(group);
    const float length = GridLength(grid, axis, GridShape(grid, static_cast<int>(Members(grid).size()))[axis]);
    return {length, length};
}

/// An object's own size comes before its parent group's arranging, which may read it.
void Fit(UiRect& rect, int axis) {
    const auto* fitter = Enabled<ContentFitter>(rect.Owner());
    if (!fitter || !(axis == kX ? fitter->fitWidth : fitter->fitHeight)) return;
    const float length = rect.ResolvedSize()[axis];
    // What the anchors add to the size. Resolved to 300 with a size of -20, they give 320, so a
    // wish of 200 sets the size to -120.
    const float fromAnchors = length - rect.size[axis];
    rect.size[axis] = WishOf(rect, axis, {length, length}).preferred - fromAnchors;
}

void FitTree(UiRect& rect, int axis) {
    if (const auto* group = Enabled<LayoutGroup>(rect.Owner())) {
        // Members first, because the wish of this object may be read from their sizes.
        for (UiRect* member : Members(*group)) FitTree(*member, axis);
    }
    Fit(rect, axis);
}

void ArrangeTree(const UiRect& rect, int axis) {
    const auto* group = Enabled<LayoutGroup>(rect.Owner());
    if (!group) return;
    const float room = rect.ResolvedSize()[axis];
    if (const auto* stack = dynamic_cast<const StackLayout*>(group)) {
        RunsAlong(*stack, axis) ? ArrangeAlong(*stack, axis, room) : ArrangeAcross(*stack, axis, room);
    } else {
        ArrangeGrid(dynamic_cast<const GridLayout&>(*group), axis, room);
    }
    // Only now do the members have their lengths on this axis, which are the room for their own
    // groups.
    for (const UiRect* member : Members(*group)) ArrangeTree(*member, axis);
}

bool IsMember(const Object& object) {
    const auto* element = Enabled<LayoutElement>(object);
    return object.Parent() && Enabled<LayoutGroup>(*object.Parent()) && !(element && element->ignoreLayout);
}

void LayOutGroup(const Object& object) {
    UiRect* rect = object.Get<UiRect>();
    if (!rect) return;
    for (const int axis : {kX, kY}) {
        FitTree(*rect, axis);
        ArrangeTree(*rect, axis);
    }
}

int Depth(const Object* object) { return object ? 1 + Depth(object->Parent()) : 0; }

}  // namespace

void Gui::LayOut(Object& root) {
    for (const Object* object : root.Tree()) {
        // Members are reached through their group and would otherwise be laid out twice. The root
        // is done even if a group above arranges it.
        if (object == &root || !IsMember(*object)) LayOutGroup(*object);
    }
}

void Gui::FinishFrame() {
    std::vector<const Object*> tops;
    const auto consider = [&](const Component& component) {
        if (component.IsEnabled() && !IsMember(component.Owner())) tops.push_back(&component.Owner());
    };
    for (const LayoutGroup* group : FindAll<LayoutGroup>()) consider(*group);
    for (const ContentFitter* fitter : FindAll<ContentFitter>()) {
        // An object with both a group and a fitter was considered in the loop above.
        if (!Enabled<LayoutGroup>(fitter->Owner())) consider(*fitter);
    }
    // Outer objects come first, since the size of an inner one may follow from its parent through
    // its anchors.
    std::ranges::sort(tops, {}, Depth);
    for (const Object* top : tops) LayOutGroup(*top);
}

}  // namespace vandrel
