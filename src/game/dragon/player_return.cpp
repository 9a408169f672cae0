#include "game/dragon/player_return.h"

#include "game/core/open_world_placement.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {

void PlayerReturn::OnUpdate() {
    // While a revive is on offer she is held at no health, and has not died yet.
    Creature* player = OpenWorldPlacement::FindPlayer();
    secondsDead = player && player->IsInDeathState() ? secondsDead + Time::Delta() : 0;
    if (secondsDead < delay) return;
    player->Teleport(startPoint);
    player->Owner().SetRotation(YawRotation(startYaw));
    player->Revive();
    if (auto* camera = Find<OrbitCamera>()) camera->Snap();
}

}  // namespace vandrel
