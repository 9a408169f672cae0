#pragma once

#include "content/scenes/flying_kit/flying_kit.h"
#include "content/scenes/services.h"
#include "playtest/pilot.h"
#include "playtest/staged_enemies.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/ai_brain.h"

namespace vandrel {

/// The player's whole rig and HUD on an empty plain, where she stands at the origin and faces north.
class ProvingGroundTest : public PlayTest {
protected:
    static constexpr const char* kSceneName = "Proving Ground";

    /// With the stats that her upgrades give her.
    void Arrive(const std::string& sceneName = kSceneName) {
        Start();
        const auto build = [] {
            AddServices();
            AddGround({-500, 0, -500}, 1000, [](Vec2) { return 0.0f; });
            AddFlyingKit({});
        };
        Scenes::Register(sceneName, {build});
        Start(sceneName);
        Seconds(1);
    }

    /// With 100 health that does not mend, and no armour.
    void Begin(const std::string& sceneName = kSceneName) {
        Arrive(sceneName);
        Dragon().health.Reset(100);
        Dragon().health.regenRate = 0;
        Dragon().Owner().Get<DamageReceiver>()->multiplier = 1;
        Frames();
    }

    static Creature& Dragon() { return Pilot::Dragon(); }
    static float Health() { return Dragon().health.Value(); }

    /// A raider that stays where it is put.
    static Creature& Dummy(float ahead, float aside = 0, EnemyRoles::Role role = EnemyRoles::Role::Grunt) {
        Creature& raider = Staged::Raider(role, ahead, aside);
        raider.Owner().Get<AiBrain>()->SetEnabled(false);
        return raider;
    }

    Pilot pilot{*this};
};

}  // namespace vandrel
