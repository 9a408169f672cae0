#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/renderers.h"
#include "game/core/open_world_placement.h"
#include "game/world/fog_of_war.h"
#include "game/world/objective_marker.h"

namespace vandrel {

class OpenWorldMap;

/// Counts one item of a region's content: the name of its part, in English, where it lies, and whether it is done.
using PartCounter = std::function<void(std::string_view partName, Vec3 position, bool done)>;

/// The question "where should the player go?", put to everything that may have an answer.
struct ObjectiveQuery {
    /// A later one wins.
    enum class Source { Waypoint, Encounter, Story, Race };

    void Offer(Source source, Objective objective);

    /// Set while a cinematic plays, to hide the marker.
    bool cinematic = false;
    std::optional<Objective> best;
    Source bestSource = Source::Waypoint;
};

/// The open world's cartographer: its picture, the fog of war, liberation, the waypoint and the objective marker.
/// A start-up hook makes one for every load of the scene. It is inert until it is ready, a few frames later.
class OpenWorldAtlas : public Component {
public:
    /// How much of a region's content is done.
    struct RegionProgress {
        struct Part {
            /// In English.
            std::string name;
            int done = 0;
            int total = 0;
        };

        void Add(std::string_view partName, bool done);
        /// Every part weighs the same, whatever its number of items.
        float Percent() const;

        std::string name;
        /// In the order in which they were first added to.
        std::vector<Part> parts;
    };

    static constexpr int LiberationCoins = 1500;
    static constexpr int LiberationGems = 30;
    static constexpr int MapWidth = 240;  ///< Pixels.
    static constexpr std::string_view FogKey = "OW_Fog";
    static constexpr Color kWaypointColor{0.4f, 1, 0.75f};
    /// After the cameras have moved, so that the marker does not trail its objective.
    static constexpr int kOrder = 900;

    static void Boot();
    static void Create();
    /// Null outside the open world.
    static OpenWorldAtlas* Instance() { return instance; }
    /// Asked in every frame. Whatever leads the player somewhere connects, and makes its offer.
    static Signal<ObjectiveQuery&>& ObjectiveWanted();
    /// Asked at each recount of the regions, after their discovery. Whatever has content to count connects, and
    /// counts it.
    static Signal<const PartCounter&>& PartsWanted();
    /// By the name of a terrain's root.
    static Color RegionColor(std::string_view rootName);

    float revealRadius = 110;  ///< Metres around the player.

    bool Ready() const { return ready; }
    /// The rectangle about all terrains, in x and z.
    Box2 World() const { return world; }
    Vec2 ToMap01(Vec3 point) const { return (XZ(point) - world.min) / world.Size(); }
    Vec3 FromMap01(Vec2 share) const { return FromXZ(world.min + share * world.Size()); }
    /// Null until it is drawn.
    const TexturePtr& MapTexture() const { return mapTexture; }
    bool MapDrawn() const { return mapTexture != nullptr; }

    bool Explored(Vec3 point) const { return fog.Explored(point); }
    float ExploredPercent() const { return fog.ExploredPercent(); }
    const TexturePtr& FogTexture() { return fog.Picture(); }
    /// Saves the fog too.
    void RevealAround(Vec3 point, float radius);

    bool HasWaypoint() const { return hasWaypoint; }
    Vec3 Waypoint() const { return waypoint; }
    const std::string& WaypointLabel() const { return waypointLabel; }
    /// Puts the point on the ground, where there is any.
    void SetWaypoint(Vec3 point, std::string label, bool save = true);
    void ClearWaypoint();

    /// Recounts every region. With `announce`, and in free roam, those that are complete are liberated for good.
    void RefreshLiberation(bool announce);
    static bool Liberated(std::string_view region);
    /// As last counted, in the map's order.
    const std::vector<RegionProgress>& Regions() const { return regions; }
    /// Null for an unknown name.
    RegionProgress* RegionOf(std::string_view region);

    /// What the objective marker points at.
    std::optional<Objective> MarkerTarget() const;

    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnSuspend(bool suspended) override;
    void OnDisable() override { SaveFog(); }

private:
    Routine Begin();
    Routine DrawMap();
    void CountRegions(const OpenWorldMap& map);
    void LoadFog();
    void SaveFog() const;
    void LoadWaypoint();
    void ShowWaypoint();
    void FollowWaypoint(Vec3 player);

    static inline Ref<OpenWorldAtlas> instance;

    bool ready = false;
    TerrainList terrains;
    Box2 world;
    TexturePtr mapTexture;
    FogOfWar fog;
    float fogTimer = 0;
    float fogSaveTimer = 0;
    float libTimer = 0;
    std::vector<RegionProgress> regions;

    bool hasWaypoint = false;
    Vec3 waypoint{};
    std::string waypointLabel;
    Ref<LineRenderer> waypointBeam;
    Ref<Object> waypointMarker;
    ObjectiveMarker objectiveMarker;
};

}  // namespace vandrel
