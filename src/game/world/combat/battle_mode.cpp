/*
 * Carries a fighting mode from set-up to its end. Prepare runs over several frames and fills in
 * the HUD line and then the player; until both are there, OnUpdate does nothing. After that a
 * frame goes either to Fight or to Lose, and End stops both by setting the flag that OnUpdate
 * checks.
 */
#include "game/world/combat/battle_mode.h"

#include "engine/gui/label.h"
#include "game/dragon/player_return.h"
#include "game/dragon/revive_guard.h"
#include "game/ui/open_world_hud.h"

namespace vandrel {
namespace {

constexpr int kFramesBeforePlayer = 3;
constexpr float kResultSeconds = 7;

}  // namespace

// Both pointers are used again after the first wait, so they must outlive the call that starts the
// routine: a member and a literal will do, a local will not.
Routine BattleMode::Prepare(const char* name, Vec3* center) {
    if (auto* playerReturn = Find<PlayerReturn>()) playerReturn->SetEnabled(false);
    co_await NextFrame();
    terrains = OpenWorldPlacement::GetTerrains();
    hud = OpenWorldHud::CreateLine(std::string(name) + " UI", CombatSteps::kLineOffset);
    *center = OpenWorldPlacement::OnGround(terrains, *center);
    Object& ground = Object::Create(std::string(name) + " (runtime)");
    ground.SetPosition(*center);
    CombatSteps::AddNavArea(ground, navMeshSize);

    co_await WaitFrames(kFramesBeforePlayer);
    player = OpenWorldPlacement::FindPlayer();
}

void BattleMode::OnUpdate() {
    if (!player || !hud || over) return;
    if (player->IsDead() && !ReviveGuard::Holding()) {
        Lose();
    } else {
        Fight();
    }
}

void BattleMode::HealPlayer(float share) const {
    // While a revive is on offer, only that may bring her back.
    if (!player->IsDead()) player->health.Add(share * player->health.max);
}

void BattleMode::End(std::string result) {
    over = true;
    OpenWorldHud::SetLine(hud, std::move(result));
    OpenWorldHud::SetBar(hud, -1);
    RunAfter(kResultSeconds, [scene = menuScene] { Scenes::Load(scene); });
}

}  // namespace vandrel
