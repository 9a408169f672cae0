#pragma once

#include <vector>

#include "engine/gui/image.h"

namespace vandrel {

struct MarkerSettings {
    SpritePtr sprite;
    Color color = kWhite;
    float size = 24;  ///< Canvas units.
    bool onRadar = true;
    /// Stays on the radar's rim when out of range, instead of going.
    bool ignoreRadarRange = false;
    bool onCompassBar = false;
    /// Shows on the compass bar at any distance.
    bool ignoreCompassRange = false;
    /// Waits at the nearer end of the compass bar while it lies beyond the bar's span, so that it is never lost.
    bool keepsToCompassEnds = false;
    /// Where icons crowd, on the compass bar and the radar's rim, the nearest shows. This one counts as the nearest.
    bool neverGivesWay = false;
};

/// Shows its object on the scene's radar and compass bar while it is running.
class RadarMarker : public Component {
public:
    /// The look is read when the icons are made; restyle those afterwards.
    MarkerSettings settings;
    /// Its icons have been made: in a late update, and again after it was hidden.
    Signal<> ready;

    /// Null until it is ready, and where it is not shown.
    Image* RadarIcon() const { return icons->radar; }
    Image* CompassIcon() const { return icons->compass; }

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Icons {
        Ref<Image> radar;
        Ref<Image> compass;
    };

    Transient<Icons> icons;
};

/// What the radar and the compass bar share: they look from `center`, the way the main camera faces.
class MarkerDisplay : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kOrder = 900;

    /// Usually the player. While it is missing or hidden: the active object tagged `centerTag`, else the camera.
    Ref<Object> center;
    std::string centerTag = "Player";
    float range = 250;  ///< Metres.
    /// Holds the icons, and gives them their room; its own rectangle when missing.
    Ref<UiRect> iconArea;

    Image& MakeIcon(const MarkerSettings& settings) const;

protected:
    struct Viewpoint {
        Vec3 position;
        float yaw = 0;
    };

    Viewpoint Look();
    UiRect& IconArea() const;

private:
    float nextSearch = 0;
};

/// A round map of the markers nearby, with the view's direction up.
class Radar : public MarkerDisplay {
public:
    /// Optional. Turned so that its top points north (+z).
    Ref<Object> dial;
    /// Things on the dial, such as its letters, that go round with it but stay upright, so that they can be read.
    std::vector<Ref<Object>> upright;
    /// Optional. Turned so that its top points the way `center` faces.
    Ref<Object> arrow;

    void OnLateUpdate() override;
};

/// A strip along which markers slide by their bearing, with the view's direction in the middle.
class CompassBar : public MarkerDisplay {
public:
    /// A child of the icon area, anchored at its centre, that stands for a fixed yaw: a letter or a tick.
    struct Point {
        Ref<UiRect> rect;
        float yaw = 0;
    };

    float span = 180;  ///< Degrees from end to end.
    float iconScale = 1;
    std::vector<Point> points;

    void OnLateUpdate() override;

private:
    /// Degrees to either side of the middle, beyond which things begin to fade out.
    float EndOfView() const;
    /// Returns how much of it shows there.
    float Slide(UiRect& rect, float bearing, float width) const;
};

}  // namespace vandrel
