#pragma once

#include <optional>

#include "engine/gui/image.h"
#include "engine/render/particles.h"
#include "game/core/open_world_placement.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// Columns of warm air that lift a flying dragon and give her stamina back, and the gusts that shove her over the snow.
class OpenWorldThermals : public Component {
public:
    Material particleMaterial;
    /// Without these there is no glow, and no marker.
    std::optional<Material> glowMaterial;
    SpritePtr markerIcon;
    static constexpr Color MarkerColor{1, 0.65f, 0.3f};

    int thermalsPerRegion = 4;
    /// Names of terrains' top-level objects.
    std::vector<std::string> thermalRegions{"Desert", "Scene_03"};
    int seed = 7171;
    float radius = 22;
    float height = 260;
    float lift = 14;           ///< Metres per second at the centre, and half of that at the rim.
    float staminaRefill = 18;  ///< Per second.
    float showWithin = 450;

    std::string gustRegion = "Frostpeak";
    Range gustEvery{7, 13};  ///< Seconds of flight there.
    float gustSeconds = 2.5f;
    float gustStrength = 9;  ///< Metres per second at its peak.

    int Count() const { return static_cast<int>(thermals.size()); }
    /// On the ground.
    Vec3 ThermalPosition(int index) const { return thermals.at(index).ground; }
    bool InThermal() const { return inThermal; }
    bool Gusting() const { return gustLeft > 0; }

private:
    struct Thermal {
        Vec3 ground;
        Ref<ParticleSystem> fx;
    };

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

    Routine Begin();
    void PlaceOn(const Terrain& terrain, const TerrainList& terrains, SeededRandom& random);
    ParticleSystem& BuildColumn(Vec3 ground);
    void Lift(Creature& player, float distance);
    void UpdateGust(Creature& player);
    void StartGust(const Creature& player);

    std::vector<Thermal> thermals;
    float gustTimer = kInfinity;
    float gustLeft = 0;
    Vec3 gustDir{};
    bool inThermal = false;
    bool toldThermal = false;
    bool toldGust = false;
};

}  // namespace vandrel
