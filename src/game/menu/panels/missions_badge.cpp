/*
 * Counts what is waiting, at once when enabled and then about every two seconds of real time, and
 * updates the badge and its number.
 */
#include "game/menu/panels/missions_badge.h"

#include "engine/scene/time.h"
#include "game/menu/panels/mission_lists.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/open_world_progress.h"
#include "game/ui/ui_juice.h"

namespace vandrel {
namespace {

constexpr float kUpdateSeconds = 2;

}  // namespace

void MissionsBadge::OnUpdate() {
    tick -= Time::RealDelta();
    if (tick > 0) return;
    tick = kUpdateSeconds;

    const int waiting =
        source == Source::Pass ? DragonPass::Unclaimed() : OpenWorldProgress::Claimable() + MissionLists::OpenDailies();
    // Acts only on a change, so the breathing is not started anew at each check.
    if (badge && badge->IsActive() != (waiting > 0)) {
        badge->SetActive(waiting > 0);
        if (waiting > 0) UiJuice::Breathe(badge, 0.12f, 0.55f);
    }
    if (count) count->text = std::to_string(waiting);
}

}  // namespace vandrel
