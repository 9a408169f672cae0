#pragma once

#include "engine/render/particles.h"
#include "game/core/open_world_placement.h"
#include "game/world/explore/drake_flock.h"

namespace vandrel {

/// Prey and small wonders in free roam: flocks of drakes to hunt, and at night fireflies and a will-o'-wisp.
class OpenWorldWildlife : public Component {
public:
    /// The start-up hook: gives every visit of the open world one.
    static void Boot();

    int flocks = 2;
    int perFlock = 3;
    float spawnMin = 140;  ///< Metres from the player, like the four below.
    float spawnMax = 280;
    float despawn = 450;
    float catchDistance = 7;
    float scatterDistance = 35;
    int coinsPerHunt = 20;

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void KeepFlocks(Vec3 player, bool night);
    bool SpawnFlock(Vec3 player, bool night);
    void Feed(Creature& player, bool glowing) const;

    void KeepWisp(Vec3 player, bool night);
    void MoveWisp(Vec3 player);
    void BuildFireflies();
    void UpdateFireflies(Vec3 player, bool night) const;

    Ref<Object> drakeTemplate;
    TerrainList terrains;
    std::vector<DrakeFlock> flockList;
    Ref<ParticleSystem> fireflies;
    Ref<Object> wisp;
    Vec3 wispVel{};
    float wispLife = 0;
    float tick = 0;
};

}  // namespace vandrel
