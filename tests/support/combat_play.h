#pragma once

#include "engine/device/preferences.h"
#include "game/core/enemies.h"
#include "game/core/open_world_modes.h"
#include "game/core/open_world_placement.h"
#include "game/core/wallet.h"
#include "game/progress/world_flags.h"
#include "game/world/combat/open_world_encounters.h"
#include "game/world/combat/open_world_events.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"
#include "support/goals.h"

namespace vandrel {

/// The real open world, with a pilot.
class CombatPlayTest : public PlayTest {
protected:
    struct Purse {
        int coins = Wallet::Coins();
        int gems = Wallet::Gems();

        bool operator==(const Purse&) const = default;
        friend void PrintTo(const Purse& purse, std::ostream* out) { *out << purse.coins << "c " << purse.gems << "g"; }
    };

    void Begin(OpenWorldModes::Mode mode = OpenWorldModes::Mode::FreeRoam) {
        // Discoveries would pay, and take the banner.
        for (std::string_view region : WorldFlags::kRegions)
            Preferences::SetFlag(WorldFlags::RegionDiscovered(region), true);
        OpenWorldModes::Select(mode);
        Start("OpenWorld");
        StopGoals();
        Seconds(0.5);
    }

    /// For tests that outlast the first event.
    static void StopInterruptions() {
        Find<OpenWorldEvents>()->SetEnabled(false);
        Find<OpenWorldEncounters>()->SetEnabled(false);
    }

    static Creature& Dragon() { return Pilot::Dragon(); }

    /// Puts her in the air over a place.
    void HoverOver(Vec3 place, float height = 30) {
        Dragon().Teleport(OpenWorldPlacement::OnGround(OpenWorldPlacement::GetTerrains(), place) + kUp * height);
        Dragon().Fly();
        Frames(2);
    }

    static void KillAll() {
        for (Creature* enemy : LivingEnemies()) enemy->health.SetValue(0);
    }

    /// Calls `frame` until `done` holds, and returns what the last of those frames paid.
    Purse PaidAtTheEnd(const Action& frame, const std::function<bool()>& done, double limitSeconds) {
        Purse before;
        const auto step = [&] {
            before = {};
            frame();
        };
        pilot.Repeat(step, done, limitSeconds, "finish");
        pilot.LetGo();
        return Since(before);
    }

    /// The pilot attacks whoever is nearest until `done` holds.
    Purse FightUntil(const std::function<bool()>& done, double limitSeconds) {
        const auto fight = [this] {
            if (Dragon().IsInDeathState()) throw PlaytestFailure("She died in the fight");
            const Creature* foe = Pilot::NearestFoe(250);
            foe ? pilot.FrameAgainst(*foe) : pilot.Frame();
        };
        return PaidAtTheEnd(fight, done, limitSeconds);
    }

    static Purse Since(Purse before) { return {Wallet::Coins() - before.coins, Wallet::Gems() - before.gems}; }

    Pilot pilot{*this};
};

}  // namespace vandrel
