/*
 * Polls its creature's health every quarter second and, on a hit, makes the player the target of
 * the squad members' AiControl, its own creature's included.
 */
#include "game/dragon/enemies/squad_link.h"

#include "game/core/countdown.h"
#include "game/core/enemies.h"
#include "game/core/open_world_placement.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {
namespace {

constexpr float kPollSeconds = 0.25f;

}  // namespace

void SquadLink::OnStart() {
    self = Owner().Get<Creature>();
    if (self) last = self->health.Value();
}

void SquadLink::OnUpdate() {
    if (!self || !squad || !IsDue(poll, kPollSeconds)) return;
    if (IsHit(last, self->health.Value())) Alert();
    // Stored after healing too, so the next hit is measured from the raised value.
    last = self->health.Value();
}

void SquadLink::Alert() const {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    for (const Creature* member : *squad) {
        auto* control = member ? member->Owner().GetBelow<AiControl>() : nullptr;
        if (control) control->SetTarget(&player->Owner());
    }
}

}  // namespace vandrel
