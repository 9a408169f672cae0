#pragma once

#include <string>
#include <string_view>

#include "engine/gui/label.h"
#include "engine/math/format.h"
#include "game/progress/world_flags.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_secrets.h"
#include "game/world/explore/open_world_treasure.h"
#include "support/free_roam.h"
#include "support/goals.h"

namespace vandrel {

/// The open world, for what she picks up, finds and is paid for there.
class PickupsPlay : public FreeRoamTest {
protected:
    static OpenWorldCollectibles& Eggs() { return *Find<OpenWorldCollectibles>(); }
    static OpenWorldItems& Items() { return *Find<OpenWorldItems>(); }
    static OpenWorldSecrets& Secrets() { return *Find<OpenWorldSecrets>(); }
    static OpenWorldTreasure& Treasure() { return *Find<OpenWorldTreasure>(); }

    /// Without the first visit's rewards, and without coins in her way, so that every payment is the test's.
    void VisitQuietly() {
        for (const std::string_view region : WorldFlags::kRegions) {
            Preferences::SetFlag(WorldFlags::RegionDiscovered(region), true);
        }
        Visit();
        StopGoals();
        for (const Coin* coin : FindAll<Coin>()) coin->Owner().SetActive(false);
    }

    /// What a HUD line says, even while more pressing lines keep it off the screen.
    static std::string Line(const char* name) { return FindObject(name)->GetBelow<TextLabel>(Inactive::Include)->text; }

    int Take(OpenWorldItems::Kind kind) {
        int slot = 0;
        while (Items().ItemKind(slot) != kind || !Items().ItemAvailable(slot)) ++slot;
        Touch(Items().ItemPosition(slot));
        return slot;
    }

    /// Everything that a save names by index, as "x z" in whole metres.
    static std::string Places() {
        std::string text;
        const auto add = [&](Vec3 spot) { text += Format("{0} {1}, ", RoundToInt(spot.x), RoundToInt(spot.z)); };
        for (const Vec3& spot : Eggs().EggSpots()) add(spot);
        text += "chests ";
        for (int i = 0; i < Treasure().ChestCount(); ++i) add(Treasure().ChestSpot(i));
        text += "keys ";
        for (int i = 0; i < Treasure().KeyCount(); ++i) add(Treasure().KeySpot(i));
        text += "secrets ";
        for (int i = 0; i < Secrets().SecretsTotal(); ++i) add(Secrets().SecretSpot(i));
        return text;
    }
};

}  // namespace vandrel
