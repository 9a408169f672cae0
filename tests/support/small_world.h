#pragma once

#include "game/world/open_world_map.h"
#include "support/ground.h"
#include "support/hud.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Four flat regions of 500 m in a row along x, a HUD, a map, and a player who stays where she is put.
class SmallWorldTest : public HudTest {
protected:
    static constexpr float kGroundHeight = 10;
    static constexpr Vec3 kInDesert{250, 50, 250};
    static constexpr Vec3 kInValley{750, 50, 250};
    static constexpr Vec3 kInForest{1250, 50, 250};
    static constexpr Vec3 kInFrostpeak{1750, 50, 250};

    SmallWorldTest() {
        float x = 0;
        for (const OpenWorldMap::Region& region : map.regions) {
            Terrain& ground = AddGround({x, 0, 0}, 500, [](Vec2) { return kGroundHeight; });
            ground.Owner().SetParent(&Object::Create(region.rootName));
            x += 500;
        }
        map.markerTemplate = Object::CreateTemplate("Marker").Add<RadarMarker>();
        player.SetPosition(kInDesert);
        player.AddWith<Creature>([](Creature& creature) {
            creature.isPlayer = true;
            creature.tempo = 0;
        });
    }

    void GoTo(Vec3 point) {
        player.Get<Creature>()->Teleport(point);
        Frames(2);
    }

    OpenWorldMap& map = Object::Create("Map").Add<OpenWorldMap>();
    Object& player = Object::Create("Player");
};

}  // namespace vandrel
