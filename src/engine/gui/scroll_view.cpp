/*
 * Scrolls content by shifting its position within a view. Travel gives the range of positions
 * allowed and Overshoot how far the content lies beyond it; dragging, jumping and gliding all
 * correct themselves by these. OnDrag moves the content at once and sums its steps in the shared
 * motion, from which OnLateUpdate works out the velocity that carries the glide on after the drag.
 */
#include "engine/gui/backend/frame.h"
#include "engine/gui/gui.h"
#include "engine/scene/time.h"

namespace vandrel {
namespace {

// Rates are per second.
constexpr float kGlideFriction = 2.5f;
constexpr float kOvershootFriction = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityRate = 20;
constexpr float kRestSpeed = 2;
constexpr float kRestDistance = 0.05f;
/// Canvas units of overshoot at which a drag moves the content half as far as the finger.
constexpr float kRubberLength = 30;

/// A rectangle's box in another's units.
Box2 BoxIn(const UiRect& view, const UiRect& rect) { return Frame::Of(view.Owner()).ToLocal(rect.ScreenBox()); }

}  // namespace

const UiRect& ScrollView::View() const { return viewport ? *viewport : RectOf(*this); }

Box2 ScrollView::Travel() const {
    const Frame view = Frame::Of(View().Owner());
    // A view that pops in from nothing has no measure yet.
    if (view.Scale().x * view.Scale().y == 0) return {content->position, content->position};
    Box2 box = BoxIn(View(), *content);
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 lack = glm::max(view.box.Size() - box.Size(), 0.0f);
    box = {box.min - lack * content->pivot, box.max + lack * (1.0f - content->pivot)};
    // The lowest position brings the top right edges together, the highest the bottom left ones.
    // With a view from 0 to 100 and content from 0 to 300 at position 0, the travel is -200 to 0.
    const Vec2 lowest = content->position + view.box.max - box.max;
    return {lowest, glm::max(lowest, content->position + view.box.min - box.min)};
}

Vec2 ScrollView::Overshoot() const {
    const Box2 travel = Travel();
    return (content->position - glm::clamp(content->position, travel.min, travel.max)) * Axes();
}

// Callers check content first. The velocity is cleared so that an earlier glide does not carry on
// from the new place.
void ScrollView::JumpTo(Vec2 position) {
    content->position += (position - content->position) * Axes();
    content->position -= Overshoot();
    motion->velocity = {};
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Box2 travel = Travel();
    // The range is reversed, since content moves left and down to show what lies to the right and
    // above: 0 is the left or bottom end, 1 the right or top.
    return {InverseLerp(travel.max.x, travel.min.x, content->position.x),
            InverseLerp(travel.max.y, travel.min.y, content->position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    // Travel reads the rectangles as they stand, so the layout has to be up to date first.
    Gui::LayOut(content->Owner());
    const Box2 travel = Travel();
    JumpTo(travel.max - travel.Size() * position);
}

void ScrollView::Reveal(const UiRect& rect) {
    if (!content) return;
    const Box2 view = Frame::Of(View().Owner()).box;
    const Box2 box = BoxIn(View(), rect);
    JumpTo(content->position + glm::max(view.min - box.min, 0.0f) + glm::min(view.max - box.max, 0.0f));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    const Vec2 moved = View().ScreenToLocal(event.position) - View().ScreenToLocal(event.position - event.delta);
    // An overshoot of 60 units divides the step by 3.
    const Vec2 step = moved * Axes() / (1.0f + glm::abs(Overshoot()) / kRubberLength);
    content->position += step;
    if (!elastic) content->position -= Overshoot();
    motion->dragging = true;
    motion->dragged += step;
}

void ScrollView::OnWheel(float notches) {
    if (content) JumpTo(content->position + (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * wheelStep);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    if (!content || seconds <= 0) return;
    Vec2& velocity = motion->velocity;
    const Vec2 dragged = std::exchange(motion->dragged, {});
    // A finger held still feeds in zeros, so a pause before letting go lets the speed die away.
    if (motion->dragging || dragged != Vec2{}) {
        velocity = Lerp(velocity, dragged / seconds, Damping(kVelocityRate, seconds));
        return;
    }

    content->position += velocity * seconds;
    const Vec2 overshoot = Overshoot();
    const float distance = Length(overshoot);
    if (distance > 0 && (!elastic || distance > kRestDistance)) {
        content->position -= overshoot * (elastic ? Damping(kSpringRate, seconds) : 1);
    }
    velocity *= 1 - Damping(distance > kRestDistance ? kOvershootFriction : kGlideFriction, seconds);
    if (Length(velocity) < kRestSpeed) velocity = {};
}

}  // namespace vandrel
