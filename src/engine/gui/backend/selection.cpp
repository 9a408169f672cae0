#include "engine/gui/backend/selection.h"

#include "engine/gui/backend/display_list.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.1f;
/// How much worse it is for a control to lie off to the side than further ahead.
constexpr float kSidewaysCost = 3;

struct Arrow {
    Key key;
    PadButton button;
    Vec2 direction;
};

constexpr Arrow kArrows[] = {{Key::Up, PadButton::Up, {0, 1}},
                             {Key::Down, PadButton::Down, {0, -1}},
                             {Key::Left, PadButton::Left, {-1, 0}},
                             {Key::Right, PadButton::Right, {1, 0}}};

Ref<Control> selected;
bool marked = false;
/// A key that was already down when a menu opened does not repeat.
float nextRepeat = kInfinity;

std::optional<Vec2> PressedDirection() {
    for (const Arrow& arrow : kArrows) {
        const bool pressed = Input::Of(arrow.key).pressed || Input::Of(arrow.button).pressed;
        const bool held = Input::Of(arrow.key).held || Input::Of(arrow.button).held;
        if (!pressed && !(held && Time::RealNow() >= nextRepeat)) continue;
        nextRepeat = Time::RealNow() + (pressed ? kRepeatDelay : kRepeatInterval);
        return arrow.direction;
    }
    return std::nullopt;
}

/// Whether a touch at a pixel would go to something that is drawn over `root` and is no part of it.
bool IsCovered(const DisplayList& list, const Object& root, Vec2 pixel) {
    const Placed* hit = list.At(pixel);
    const Placed* last = list.LastWithin(root);
    return !last || (hit && hit > last);
}

bool IsLocked(const DisplayList& list) {
    return Time::Scale() > 0 && std::ranges::any_of(FindAll<NavigationLock>(), [&](const NavigationLock* lock) {
               const Frame frame = Frame::Of(lock->Owner());
               return lock->IsEnabled() && !IsCovered(list, lock->Owner(), frame.ToScreen(frame.box.Center()));
           });
}

Box2 BoxOf(const Control& control) { return RectOf(control).ScreenBox(); }

bool IsReachable(const DisplayList& list, const Control& control) {
    const Placed* placed = control.navigable && control.IsUsable() ? list.LastWithin(control.Owner()) : nullptr;
    if (!placed || placed->alpha == 0 || !placed->blocksPointer) return false;
    const Vec2 center = BoxOf(control).Center();
    // A list's rows can be reached while they are scrolled out of sight.
    if (const auto* scroll = control.Owner().GetAbove<ScrollView>()) {
        return HasArea(placed->clip) &&
               !IsCovered(list, scroll->Owner(), glm::clamp(center, placed->clip.min, placed->clip.max));
    }
    return placed->clip.Contains(center) && !IsCovered(list, control.Owner(), center);
}

/// Infinite for a box that does not lie that way.
float StepCost(const Box2& from, const Box2& to, Vec2 direction) {
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::max(glm::abs(offset) - (from.Size() + to.Size()) * 0.5f, 0.0f);
    const int along = direction.x != 0 ? 0 : 1;
    const int across = 1 - along;
    if (Dot(offset, direction) < std::min(from.Size()[along], to.Size()[along]) / 2) return kInfinity;
    constexpr float kTieBreak = 0.1f;
    return gap[along] + kSidewaysCost * gap[across] + kTieBreak * Length(offset);
}

/// Without a selection to start from, the one nearest the middle of the screen.
Control* Next(const DisplayList& list, const Control* from, Vec2 direction) {
    Control* best = nullptr;
    float lowest = kInfinity;
    for (Control* control : FindAll<Control>()) {
        if (control == from || !IsReachable(list, *control)) continue;
        const Box2 box = BoxOf(*control);
        const float cost =
            from ? StepCost(BoxOf(*from), box, direction) : Distance(box.Center(), WholeScreen().Center());
        if (cost >= lowest) continue;
        best = control;
        lowest = cost;
    }
    return best;
}

}  // namespace

void Selection::Set(Control& control) {
    selected = control;
    auto* scroll = control.Owner().GetAbove<ScrollView>();
    if (scroll && marked) scroll->Reveal(RectOf(control));
}

bool Selection::IsMarked() { return marked; }

void Selection::Update() {
    const std::optional<Vec2> direction = PressedDirection();
    const bool submit = Input::Of(Key::Return).pressed || Input::Of(PadButton::A).pressed;
    if (!direction && !submit) return;

    const DisplayList list;
    if (IsLocked(list)) {
        nextRepeat = kInfinity;
        return Gui::ClearSelection();
    }
    marked = true;
    Control* current = selected && IsReachable(list, *selected) ? selected.Get() : nullptr;
    if (current && submit) return current->OnSubmit();
    if (current && current->OnNudge(*direction)) return;
    if (Control* next = Next(list, current, direction.value_or(Vec2{}))) Set(*next);
}

Control* Gui::Selected() { return selected && selected->IsUsable() ? selected.Get() : nullptr; }

void Gui::ClearSelection() {
    selected = nullptr;
    marked = false;
}

}  // namespace vandrel
