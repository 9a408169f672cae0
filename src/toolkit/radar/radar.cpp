/*
 * Places the markers of the scene on a round radar and on a compass bar. Each marker has its icons
 * made by the displays and keeps them, while the displays move, scale and fade those icons in
 * their own late updates. Both start from Look, which gives the viewer's position and the camera's
 * yaw. Where icons compete for room, a Crowd collects them first and then fades the farther ones,
 * so positions and scales must be set before Thin runs.
 */
#include "toolkit/radar/radar.h"

#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr float kSearchInterval = 1;  ///< Real seconds: a search by tag walks the whole scene.
/// Markers beyond the range sit on the rim at this size.
constexpr float kFarScale = 0.75f;
/// The share of each half of the compass bar over which things fade out towards its end.
constexpr float kEndFade = 0.2f;
/// An icon fades out as it comes this close to one that it gives way to, in widths of an icon.
constexpr Range kCrowding{0.8f, 0.92f};

void SetAlpha(const UiRect& rect, float alpha) { rect.Owner().GetOrAdd<CanvasGroup>().alpha = alpha; }

/// Icons that compete for room.
class Crowd {
public:
    /// `alpha` is how much of it would show if it were alone.
    void Add(UiRect& rect, float distance, float alpha) { members.push_back({&rect, distance, alpha}); }

    /// Fades each icon that a nearer one overlaps.
    void Thin() {
        // Nearest first, so that each icon is tested only against those it must give way to. On a
        // tie the one added first wins.
        std::ranges::stable_sort(members, {}, &Member::distance);
        for (auto member = members.begin(); member != members.end(); ++member) {
            for (auto nearer = members.begin(); nearer != member; ++nearer) {
                const float width = nearer->rect->size.x * nearer->rect->Owner().LocalScale().x;
                const float gap = Length(member->rect->position - nearer->rect->position) / width;
                // The nearer icon's alpha is final by now, so one that is itself hidden pushes
                // nobody out. A gap of 0.86 widths to a fully visible icon halves this one's
                // alpha.
                member->alpha *= 1 - nearer->alpha * InverseLerp(kCrowding.max, kCrowding.min, gap);
            }
            SetAlpha(*member->rect, member->alpha);
        }
    }

private:
    struct Member {
        UiRect* rect;
        float distance;
        float alpha;
    };

    std::vector<Member> members;
};

float CrowdDistance(const RadarMarker& marker, Vec3 viewer) {
    // Distance 0 sorts it ahead of the others; two such markers can still fade one another.
    return marker.settings.neverGivesWay ? 0 : FlatDistance(marker.Position(), viewer);
}

void TurnClockwise(Object* object, float degrees) {
    // A positive angle about the forward axis turns the other way on screen, hence the minus.
    if (object) object->SetLocalRotation(AngleAxis(-degrees, kForward));
}

/// Returns whether it made one.
template <class Display>
bool EnsureIcon(Ref<Image>& icon, bool wanted, const MarkerSettings& settings) {
    // Inactive displays count too, so a marker gets its icon even while the radar is hidden. Until
    // a display exists the search is repeated at each call.
    const Display* display = wanted && !icon ? Find<Display>(Inactive::Include) : nullptr;
    if (display) icon = display->MakeIcon(settings);
    return display != nullptr;
}

}  // namespace

void RadarMarker::OnLateUpdate() {
    const bool onRadar = EnsureIcon<Radar>(icons->radar, settings.onRadar, settings);
    const bool onBar = EnsureIcon<CompassBar>(icons->compass, settings.onCompassBar, settings);
    // Emitted only in an update that made an icon, so listeners can adjust it; it comes again
    // after the marker has been disabled and enabled.
    if (onRadar || onBar) ready.Emit();
}

void RadarMarker::OnDisable() {
    for (Image* icon : {icons->radar.Get(), icons->compass.Get()}) {
        if (!icon) continue;
        // Disabled first, so that it stops showing even if the destruction takes effect later.
        icon->SetEnabled(false);
        icon->Owner().Destroy();
    }
    *icons = {};
}

UiRect& MarkerDisplay::IconArea() const { return iconArea ? *iconArea : RectOf(*this); }

Image& MarkerDisplay::MakeIcon(const MarkerSettings& settings) const {
    UiRect& rect = UiRect::Create("Marker Icon", &IconArea().Owner());
    rect.size = Vec2(settings.size);
    auto& icon = rect.Owner().Add<Image>();
    icon.sprite = settings.sprite;
    icon.color = settings.color;
    icon.preserveAspect = true;
    return icon;
}

MarkerDisplay::Viewpoint MarkerDisplay::Look() {
    const auto hasCenter = [this] { return center && center->IsActiveInTree(); };
    // A centre that is found is kept until it goes or becomes inactive; only then is the scene
    // searched again, at most once per interval.
    if (!hasCenter() && Time::RealNow() >= nextSearch) {
        nextSearch = Time::RealNow() + kSearchInterval;
        if (const std::vector<Object*> tagged = FindTagged(centerTag); !tagged.empty()) center = tagged.front();
    }
    const Camera* camera = Camera::Main();
    // Without an active centre the camera stands in for it, and without a camera the origin. The
    // yaw is the camera's in any case, so the view turns with the look and not with the body.
    const Vec3 position = hasCenter() ? center->Position() : camera ? camera->Position() : Vec3{};
    return {position, camera ? YawOf(camera->Owner().Forward()) : 0};
}

void Radar::OnLateUpdate() {
    const Viewpoint view = Look();
    TurnClockwise(dial, -view.yaw);
    // Undoes the dial's turn for what hangs from it, such as letters that should stay readable.
    for (const Ref<Object>& each : upright) TurnClockwise(each.Get(), view.yaw);
    // A centre facing 120 degrees under a camera at 90 shows an arrow 30 degrees to the right.
    if (center) TurnClockwise(arrow, YawOf(center->Forward()) - view.yaw);

    const Vec2 half = IconArea().ResolvedSize() * 0.5f;
    const Quat toView = YawRotation(-view.yaw);
    Crowd rim;
    for (const RadarMarker* marker : FindAll<RadarMarker>()) {
        Image* icon = marker->RadarIcon();
        if (!icon) continue;
        // In shares of the range: with a range of 100, a marker 50 metres straight ahead lies at
        // (0, 0.5), halfway to the rim.
        const Vec2 place = XZ(toView * (marker->Position() - view.position)) / range;
        const bool inRange = Length(place) <= 1;
        icon->SetEnabled(marker->settings.onRadar && (inRange || marker->settings.ignoreRadarRange));
        icon->Owner().SetLocalScale(inRange ? 1 : kFarScale);
        RectOf(*icon).position = ClampLength(place, 1) * half;
        if (inRange) {
            // Restores an icon that was faded on the rim before it came into range. Icons in range
            // do not compete.
            SetAlpha(RectOf(*icon), 1);
        } else if (icon->IsEnabled()) {
            // Only icons that show join the crowd, so a disabled one cannot push another out.
            rim.Add(RectOf(*icon), CrowdDistance(*marker, view.position), 1);
        }
    }
    rim.Thin();
}

void CompassBar::OnLateUpdate() {
    const Viewpoint view = Look();
    const float width = IconArea().ResolvedSize().x;
    for (const Point& point : points) {
        // Slide both moves the point and returns the alpha that its place allows.
        if (point.rect) SetAlpha(*point.rect, Slide(*point.rect, DeltaAngle(view.yaw, point.yaw), width));
    }
    Crowd crowd;
    for (const RadarMarker* marker : FindAll<RadarMarker>()) {
        const Image* icon = marker->CompassIcon();
        if (!icon) continue;
        const Vec3 offset = Flat(marker->Position() - view.position);
        const bool inRange = marker->settings.ignoreCompassRange || Length(offset) <= range;
        float bearing = DeltaAngle(view.yaw, YawOf(offset));
        // Holds the icon at the last bearing where it is still fully visible, instead of letting
        // it fade out.
        if (marker->settings.keepsToCompassEnds) bearing = Clamp(bearing, -EndOfView(), EndOfView());
        const float alpha = Slide(RectOf(*icon), bearing, width);
        icon->Owner().SetLocalScale(iconScale);
        // A marker out of range or not wanted joins with alpha 0, which hides its icon and keeps
        // it from fading its neighbours.
        crowd.Add(RectOf(*icon), CrowdDistance(*marker, view.position),
                  marker->settings.onCompassBar && inRange ? alpha : 0);
    }
    crowd.Thin();
}

// With a span of 180 degrees this is 90 × 0.8 = 72 to either side.
float CompassBar::EndOfView() const { return span / 2 * (1 - kEndFade); }

float CompassBar::Slide(UiRect& rect, float bearing, float width) const {
    // From -1 to 1 across the bar, and beyond that outside it. With a span of 180, a bearing of 45
    // gives 0.5, which is 100 units along a bar 400 wide.
    const float share = bearing / (span / 2);
    rect.position.x = share * width / 2;
    // Full up to a share of 0.8, half at 0.9 and nothing from 1 on.
    return InverseLerp(1, 1 - kEndFade, std::abs(share));
}

}  // namespace vandrel
