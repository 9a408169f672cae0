#include "game/dragon/player_return.h"

#include "game/core/loc.h"
#include "game/core/open_world_placement.h"
#include "game/ui/hud_toast.h"
#include "toolkit/camera/orbit_camera.h"

namespace vandrel {
namespace {

// Every scene that brings her back starts her beside her nest.
constexpr const char* kWakeNotice = "You fell! You will wake near your nest.";

}  // namespace

void PlayerReturn::OnUpdate() {
    // While a revive is on offer she is held at no health, and has not died yet.
    Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player || !player->IsInDeathState()) {
        secondsDead.reset();
        return;
    }
    if (!secondsDead) {
        secondsDead = 0;
        HudToast::Show(Loc::T(kWakeNotice), delay);
    }
    *secondsDead += Time::Delta();
    if (*secondsDead < delay) return;
    player->Teleport(startPoint);
    player->Owner().SetRotation(YawRotation(startYaw));
    player->Revive();
    if (auto* camera = Find<OrbitCamera>()) camera->Snap();
}

}  // namespace vandrel
