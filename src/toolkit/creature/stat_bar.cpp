#include "toolkit/creature/stat_bar.h"

namespace vandrel {
namespace {

/// Shares of the bar a second.
constexpr float kTrailSpeed = 0.35f;

}  // namespace

void StatBar::OnLateUpdate() {
    const Creature* player = Creature::Player();
    if (!player) return;
    const float fraction = (player->*stat).Fraction();
    fill->anchorMax.x = fraction;
    if (trail) trail->anchorMax.x = std::max(fraction, trail->anchorMax.x - kTrailSpeed * Time::RealDelta());
}

}  // namespace vandrel
