/*
 * Links all current holds in one list and, whenever one changes, works out the scale anew from
 * that list.
 */
#include "game/core/time_hold.h"

#include <utility>

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace vandrel {

void TimeHold::Slow(float newScale) {
    if (!held) next = std::exchange(first, this);
    held = true;
    scale = Clamp01(newScale);
    ApplyLowest();
}

void TimeHold::Release() {
    if (!held) return;
    held = false;
    TimeHold** link = &first;
    while (*link != this) link = &(*link)->next;
    *link = next;
    ApplyLowest();
}

void TimeHold::ApplyLowest() {
    float lowest = 1;
    for (const TimeHold* hold = first; hold; hold = hold->next) lowest = std::min(lowest, hold->scale);
    Time::SetScale(lowest);
    // A scale of 0.5 halves the step, but 0 keeps it whole, as a step must stay positive.
    Time::SetFixedStep(Time::kDefaultFixedStep * (lowest > 0 ? lowest : 1));
}

}  // namespace vandrel
