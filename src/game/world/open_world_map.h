#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/label.h"
#include "game/core/open_world_placement.h"
#include "game/progress/world_flags.h"
#include "toolkit/radar/radar.h"

namespace vandrel {

/// Knows the world's regions and rewards their discovery, shows the banner for big announcements, and keeps the markers
/// of the radar, the compass bar and the map page. Every activity adds its own markers.
class OpenWorldMap : public Component {
public:
    /// Every terrain under a top-level object of that name.
    struct Region {
        std::string rootName;
        std::string displayName;
    };
    /// Asked again every second. An empty one means white.
    using MarkerColor = std::function<Color()>;
    struct MarkerView {
        Vec3 position;
        SpritePtr icon;
        Color color;
    };

    /// Null outside the open world.
    static OpenWorldMap* Instance() { return instance; }
    /// ShowBanner on the scene's map, if it has one.
    static void Announce(std::string text, float seconds);

    std::vector<Region> regions{{"Desert", std::string(WorldFlags::kDesert)},
                                {"Scene_03", std::string(WorldFlags::kValley)},
                                {"Scene_05", std::string(WorldFlags::kForest)},
                                {"Snow_Scene", std::string(WorldFlags::kFrostpeak)}};
    int discoverCoins = 150;

    /// Without it there are no markers.
    Ref<RadarMarker> markerTemplate;
    SpritePtr campIcon, raceIcon, secretIcon, genericIcon;
    Color campColor{1, 0.3f, 0.25f};
    Color clearedColor{0.6f, 0.6f, 0.6f, 0.7f};
    Color raceColor{1, 0.8f, 0.2f};
    Color goldColor{0.3f, 1, 0.4f};
    Color secretColor{0.8f, 0.5f, 1};

    /// The region that the player is in, or was in last; empty before the first.
    const std::string& CurrentRegion() const { return currentRegion; }
    /// Empty beyond the land, and in the scene's first frames.
    std::string RegionAt(Vec3 point) const;
    /// The root's own name, for a terrain that is in no region.
    std::string RegionOf(const Terrain& terrain) const;
    int RegionsDiscovered() const;

    /// Replaces what the banner says, for some seconds of game time.
    void ShowBanner(std::string text, float seconds);

    /// Move, hide or destroy the marker through its object. `onEdge` keeps it on the radar's rim when it is far away.
    /// A missing icon is the generic one. Null without a template.
    RadarMarker* AddMarker(Vec3 position, SpritePtr icon, MarkerColor colorNow, bool onEdge = true);
    RadarMarker* AddMarker(Vec3 position, SpritePtr icon, Color color, bool onEdge = true);
    int MarkerCount() const { return static_cast<int>(markers.size()); }
    /// Those that are showing, oldest first.
    std::vector<MarkerView> MapMarkers() const;

    void OnWake() override;
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;

private:
    struct Marker {
        Ref<RadarMarker> element;
        MarkerColor colorNow;

        Color CurrentColor() const { return colorNow ? colorNow() : kWhite; }
        void Style() const;
    };

    Routine Begin();
    void FollowPlayer();
    void CountBannerDown();
    void OnEnterRegion(const std::string& name);
    void RestyleMarkers();

    static inline Ref<OpenWorldMap> instance;

    TerrainList terrains;
    std::string currentRegion;
    Ref<TextLabel> bannerText;
    float bannerTimer = 0;
    /// What the banner was shown for.
    float bannerSeconds = 0;
    int bannerBaseSize = 0;
    std::vector<Marker> markers;
    Ref<Object> markerParent;
    float restyleTimer = 0;
};

}  // namespace vandrel
