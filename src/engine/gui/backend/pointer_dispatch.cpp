/*
 * Keeps a record of each finger from press to lift and turns the frame's touches into callbacks on
 * the listeners of the object that was hit. DispatchPointers first clears away fingers that are
 * done or whose touch has vanished, then hands new touches to Press and known ones to Follow. The
 * listeners found at the press keep the finger wherever it moves, unless a drag passes to an
 * object further up. Gui::OwnsTouch reads the same `fingers` map.
 */
#include "engine/gui/backend/pointer_dispatch.h"

#include <map>

#include "engine/device/log.h"
#include "engine/gui/backend/frame.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace vandrel {
namespace {

/// How far a finger may slip and still be a press, as a share of the screen's height.
constexpr float kSlip = 0.014f;

using Listeners = std::vector<Ref<PointerListener>>;

struct Finger {
    PointerEvent event;
    Listeners listeners;
    bool onInterface = false;
    // False once a drag has passed to an object further up, so that scrolling a list does not end
    // in a click.
    bool clicks = true;
    bool lifted = false;
};

// A lifted finger stays here until the next DispatchPointers, so that Gui::OwnsTouch still answers
// for it in the frame in which it lifts.
std::map<int, Finger> fingers;

/// The running listeners of the nearest object, from `start` upwards, that has one which `wanted` accepts.
Listeners NearestListeners(const Object* start, auto wanted) {
    for (const Object* object = start; object; object = object->Parent()) {
        std::vector<PointerListener*> found = object->GetAll<PointerListener>();
        std::erase_if(found, [](const PointerListener* listener) { return !listener->IsActiveAndEnabled(); });
        if (std::ranges::any_of(found, wanted)) return {found.begin(), found.end()};
    }
    return {};
}

Listeners ListenersOf(const Graphic* hit) {
    return NearestListeners(hit ? &hit->Owner() : nullptr, [](const PointerListener*) { return true; });
}

bool IsRunning(const Ref<PointerListener>& listener) { return listener && listener->IsActiveAndEnabled(); }

void Send(const Listeners& listeners, void (PointerListener::*callback)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<PointerListener>& listener : listeners) {
        // One that was hidden still has to hear that it was let go.
        const bool hears = callback == &PointerListener::OnPointerUp ? listener != nullptr : IsRunning(listener);
        if (hears) Log::Guard([&] { ((*listener).*callback)(event); });
    }
}

// The list is emptied before the callbacks run, so a listener hears of the release once and a
// second call does nothing.
void LetGo(Finger& finger) { Send(std::exchange(finger.listeners, {}), &PointerListener::OnPointerUp, finger.event); }

void Press(const Touch& touch) {
    Finger& finger = fingers[touch.id];
    LetGo(finger);
    const Graphic* hit = Gui::HitTest(touch.position);
    finger = {{touch.id, touch.position, {}, touch.position}, ListenersOf(hit), hit != nullptr};
    // Comes before OnPointerDown, so that a selection made in that callback is not cleared again.
    Gui::ClearSelection();
    Send(finger.listeners, &PointerListener::OnPointerDown, finger.event);
}

void Drag(Finger& finger) {
    const auto held = std::ranges::find_if(finger.listeners, IsRunning);
    if (held == finger.listeners.end()) return;
    const Object& pressed = (*held)->Owner();
    Listeners takers =
        NearestListeners(&pressed, [](const PointerListener* listener) { return listener->TakesDrags(); });
    if (takers.empty()) return;
    if (&takers.front()->Owner() != &pressed) {
        // On a screen 1000 high the finger must be 14 away from its press before an object further
        // up takes over. Drags that the pressed object takes itself start with the first movement.
        if (Distance(finger.event.position, finger.event.pressPosition) < kSlip * WholeScreen().Height()) return;
        LetGo(finger);
        finger.listeners = std::move(takers);
        finger.clicks = false;
    }
    Send(finger.listeners, &PointerListener::OnDrag, finger.event);
}

void Lift(Finger& finger, bool canceled) {
    Listeners clicked;
    if (finger.clicks && !canceled && !finger.listeners.empty()) {
        // Looked up before LetGo empties the finger's list: a click goes to those listeners under
        // the lift that the finger still held.
        clicked = ListenersOf(Gui::HitTest(finger.event.position));
        std::erase_if(clicked, [&](const PointerListener* listener) {
            return std::ranges::count(finger.listeners, listener, &Ref<PointerListener>::Get) == 0;
        });
    }
    finger.lifted = true;
    LetGo(finger);
    Send(clicked, &PointerListener::OnClick, finger.event);
}

void Follow(Finger& finger, const Touch& touch) {
    finger.event.delta = touch.position - finger.event.position;
    finger.event.position = touch.position;
    // A touch that moves as it ends is dragged first, which can still cost it its click.
    if (finger.event.delta != Vec2{}) Drag(finger);
    if (touch.phase == Touch::Phase::Ended || touch.phase == Touch::Phase::Canceled) {
        Lift(finger, touch.phase == Touch::Phase::Canceled);
    }
}

void TurnWheel(float notches) {
    const Graphic* hit = Gui::HitTest(Input::MousePosition());
    // A slider takes drags but not the wheel: its list should scroll.
    const auto scrolls = [](const PointerListener* listener) {
        return listener->TakesDrags() && !dynamic_cast<const Control*>(listener);
    };
    for (const Ref<PointerListener>& listener : NearestListeners(hit ? &hit->Owner() : nullptr, scrolls)) {
        if (IsRunning(listener)) Log::Guard([&] { listener->OnWheel(notches); });
    }
}

}  // namespace

void DispatchPointers() {
    std::erase_if(fingers, [](const auto& entry) { return entry.second.lifted; });
    for (auto& [id, finger] : fingers) {
        // A touch that vanished without ending counts as canceled: its listeners hear OnPointerUp
        // but no OnClick.
        if (std::ranges::count(Input::Touches(), id, &Touch::id) == 0) Lift(finger, true);
        // Once none of its listeners runs, the finger lets go but stays on record, so showing them
        // again does not resume the press.
        if (std::ranges::none_of(finger.listeners, IsRunning)) LetGo(finger);
    }
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == Touch::Phase::Began) {
            Press(touch);
        } else if (const auto found = fingers.find(touch.id); found != fingers.end()) {
            Follow(found->second, touch);
        }
    }
    if (Input::MouseWheel() != 0) TurnWheel(Input::MouseWheel());
}

bool Gui::OwnsTouch(int touchId) {
    const auto found = fingers.find(touchId);
    return found != fingers.end() && found->second.onInterface;
}

}  // namespace vandrel
