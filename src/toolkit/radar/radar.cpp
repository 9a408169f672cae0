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

void TurnClockwise(Object* object, float degrees) {
    if (object) object->SetLocalRotation(AngleAxis(-degrees, kForward));
}

/// Returns whether it made one.
template <class Display>
bool EnsureIcon(Ref<Image>& icon, bool wanted, const MarkerSettings& settings) {
    const Display* display = wanted && !icon ? Find<Display>(Inactive::Include) : nullptr;
    if (display) icon = display->MakeIcon(settings);
    return display != nullptr;
}

}  // namespace

void RadarMarker::OnLateUpdate() {
    const bool onRadar = EnsureIcon<Radar>(icons->radar, settings.onRadar, settings);
    const bool onBar = EnsureIcon<CompassBar>(icons->compass, settings.onCompassBar, settings);
    if (onRadar || onBar) ready.Emit();
}

void RadarMarker::OnDisable() {
    for (Image* icon : {icons->radar.Get(), icons->compass.Get()}) {
        if (!icon) continue;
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
    if (!hasCenter() && Time::RealNow() >= nextSearch) {
        nextSearch = Time::RealNow() + kSearchInterval;
        if (const std::vector<Object*> tagged = FindTagged(centerTag); !tagged.empty()) center = tagged.front();
    }
    const Camera* camera = Camera::Main();
    const Vec3 position = hasCenter() ? center->Position() : camera ? camera->Position() : Vec3{};
    return {position, camera ? YawOf(camera->Owner().Forward()) : 0};
}

void Radar::OnLateUpdate() {
    const Viewpoint view = Look();
    TurnClockwise(dial, -view.yaw);
    if (center) TurnClockwise(arrow, YawOf(center->Forward()) - view.yaw);

    const Vec2 half = IconArea().ResolvedSize() * 0.5f;
    const Quat toView = YawRotation(-view.yaw);
    for (const RadarMarker* marker : FindAll<RadarMarker>()) {
        Image* icon = marker->RadarIcon();
        if (!icon) continue;
        const Vec2 place = XZ(toView * (marker->Position() - view.position)) / range;
        const bool inRange = Length(place) <= 1;
        icon->SetEnabled(marker->settings.onRadar && (inRange || marker->settings.ignoreRadarRange));
        icon->Owner().SetLocalScale(inRange ? 1 : kFarScale);
        RectOf(*icon).position = ClampLength(place, 1) * half;
    }
}

void CompassBar::OnLateUpdate() {
    const Viewpoint view = Look();
    const float width = IconArea().ResolvedSize().x;
    for (const Point& point : points) {
        if (point.rect) Slide(*point.rect, DeltaAngle(view.yaw, point.yaw), width, true);
    }
    for (const RadarMarker* marker : FindAll<RadarMarker>()) {
        const Image* icon = marker->CompassIcon();
        if (!icon) continue;
        const Vec3 offset = Flat(marker->Position() - view.position);
        const bool inRange = marker->settings.ignoreCompassRange || Length(offset) <= range;
        Slide(RectOf(*icon), DeltaAngle(view.yaw, YawOf(offset)), width, marker->settings.onCompassBar && inRange);
    }
}

void CompassBar::Slide(UiRect& rect, float bearing, float width, bool inRange) const {
    const float share = bearing / (span / 2);
    rect.position.x = share * width / 2;
    rect.Owner().GetOrAdd<CanvasGroup>().alpha = inRange ? InverseLerp(1, 1 - kEndFade, std::abs(share)) : 0;
}

}  // namespace vandrel
