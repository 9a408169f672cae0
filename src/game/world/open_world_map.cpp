/*
 * Follows the player from region to region, pays for the first visit to each, and shares one
 * banner line between region names and other announcements. Each update looks up the region, which
 * may set the banner, then runs the banner's time down, and once a second recolours the markers.
 * The terrains and the banner label are fetched only after Begin has waited out the first frames,
 * and an announcement before that is dropped. Markers stay listed here through references that may
 * have gone null.
 */
#include "game/world/open_world_map.h"

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "engine/scene/scene.h"
#include "game/core/control_options.h"
#include "game/core/countdown.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/ui_kit.h"

namespace vandrel {
namespace {

constexpr int kStartUpFrames = 4;
constexpr float kRestyleSeconds = 1;
constexpr float kRegionBannerSeconds = 4;

constexpr Vec2 kBannerOffset{75, -300};
constexpr float kBannerScale = 1.6f;
/// A banner of more characters than this shrinks in proportion.
constexpr float kBannerFullSizeLength = 52;
// Past 52 / 0.55, about 94 characters, a banner stops shrinking.
constexpr float kSmallestBannerShare = 0.55f;

constexpr Color kColorblindCamp{1, 0.6f, 0.1f};
constexpr Color kColorblindGold{0.3f, 0.65f, 1};

}  // namespace

void OpenWorldMap::OnWake() {
    instance = this;
    DragonPass::TierReached().Connect(this, &OpenWorldMap::ShowBanner);
    if (!ControlOptions::Colorblind()) return;
    campColor = kColorblindCamp;
    goldColor = kColorblindGold;
}

Routine OpenWorldMap::Begin() {
    co_await WaitFrames(kStartUpFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    bannerText = OpenWorldHud::CreateLine("Region Banner UI", kBannerOffset);
    // The label's size is scaled once here, and ShowBanner works from this base, so that one
    // shrunken banner does not shrink the next.
    if (bannerText) bannerBaseSize = RoundToInt(bannerText->fontSize * kBannerScale);
}

void OpenWorldMap::OnUpdate() {
    FollowPlayer();
    CountBannerDown();
    if (IsDue(restyleTimer, kRestyleSeconds)) RestyleMarkers();
}

/// An announcement's time runs only while it can be read, so that none is spent unseen under a cinematic or behind a
/// more important line, such as a story dialogue. A popup draws the eye away from it altogether, as the difficulty
/// question does from the first discovery a moment after it: it is shown whole again once the popup closes.
void OpenWorldMap::CountBannerDown() {
    if (!bannerText || !OpenWorldHud::IsSeen(*bannerText)) return;
    if (UiKit::PopupOpen()) {
        bannerTimer = bannerSeconds;
    } else if (RunsOut(bannerTimer, Time::Delta())) {
        bannerText->Owner().SetActive(false);
    }
}

std::string OpenWorldMap::RegionAt(Vec3 point) const {
    const Terrain* terrain = OpenWorldPlacement::TerrainAt(terrains, point);
    return terrain ? RegionOf(*terrain) : std::string();
}

std::string OpenWorldMap::RegionOf(const Terrain& terrain) const {
    const std::string& rootName = terrain.Owner().Root().Name();
    const auto region = std::ranges::find(regions, rootName, &Region::rootName);
    return region == regions.end() ? rootName : region->displayName;
}

int OpenWorldMap::RegionsDiscovered() const {
    return static_cast<int>(std::ranges::count_if(regions, [](const Region& region) {
        return Preferences::GetFlag(WorldFlags::RegionDiscovered(region.displayName));
    }));
}

void OpenWorldMap::FollowPlayer() {
    const Creature* player = OpenWorldPlacement::FindPlayer();
    if (!player) return;
    std::string name = RegionAt(player->Position());
    // Over no land the last region stands, so that crossing a gap and coming back to it announces
    // nothing.
    if (name.empty() || name == currentRegion) return;
    currentRegion = std::move(name);
    OnEnterRegion(currentRegion);
}

void OpenWorldMap::OnEnterRegion(const std::string& name) {
    const Wallet::Transaction together;
    const std::string key = WorldFlags::RegionDiscovered(name);
    if (Preferences::GetInt(key) != 0) {
        ShowBanner(name, kRegionBannerSeconds);
        return;
    }
    Preferences::StoreFlag(key);
    Wallet::Pay(discoverCoins);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::RegionDiscovered);
    ShowBanner(Format("Discovered: {0}   +{1} coins", name, discoverCoins), kRegionBannerSeconds);
}

void OpenWorldMap::Announce(std::string text, float seconds) {
    if (instance) instance->ShowBanner(std::move(text), seconds);
}

void OpenWorldMap::ShowBanner(std::string text, float seconds) {
    if (!bannerText) return;
    // Counts characters, not bytes, and at least 1, so that an empty text does not divide by zero.
    // With a base size of 48, 80 characters give 52 / 80 = 0.65 and size 31, while 120 would give
    // 0.43 and are held at 0.55, size 26.
    const float length = std::max<float>(DecodeUtf8(text).size(), 1);
    bannerText->fontSize = RoundToInt(bannerBaseSize * Clamp(kBannerFullSizeLength / length, kSmallestBannerShare, 1));
    OpenWorldHud::SetLine(bannerText, std::move(text));
    // `bannerSeconds` keeps the full time, from which CountBannerDown refills the timer during a
    // popup.
    bannerTimer = bannerSeconds = seconds;
}

RadarMarker* OpenWorldMap::AddMarker(Vec3 position, SpritePtr icon, MarkerColor colorNow, bool onEdge) {
    if (!markerTemplate) return nullptr;
    if (!markerParent) markerParent = Object::Create("Map Markers (runtime)");

    auto& element = markerParent->CreateChild("Marker", position).Add<RadarMarker>();
    // Works on a copy of the template's settings, so the changes below stay with this marker.
    MarkerSettings& settings = element.settings = markerTemplate->settings;
    // With neither icon set, the template's sprite remains.
    if (icon || genericIcon) settings.sprite = icon ? std::move(icon) : genericIcon;
    settings.onRadar = settings.onCompassBar = settings.ignoreCompassRange = true;
    settings.ignoreRadarRange = onEdge;

    const Marker& marker = markers.emplace_back(Marker{element, std::move(colorNow)});
    // The icons may not exist yet, so the colour waits for the element's signal. The lambda holds
    // a copy of the marker, since a reference into `markers` would dangle once the vector grows.
    element.ready.Connect([marker] { marker.Style(); });
    return &element;
}

RadarMarker* OpenWorldMap::AddMarker(Vec3 position, SpritePtr icon, Color color, bool onEdge) {
    return AddMarker(position, std::move(icon), MarkerColor([color] { return color; }), onEdge);
}

std::vector<OpenWorldMap::MarkerView> OpenWorldMap::MapMarkers() const {
    std::vector<MarkerView> views;
    for (const Marker& marker : markers) {
        // A destroyed marker stays in the list as a null reference, and a hidden one must not
        // reach the views.
        if (!marker.element || !marker.element->IsActiveAndEnabled()) continue;
        views.push_back({marker.element->Position(), marker.element->settings.sprite, marker.CurrentColor()});
    }
    return views;
}

void OpenWorldMap::RestyleMarkers() {
    for (const Marker& marker : markers) {
        if (marker.element) marker.Style();
    }
}

void OpenWorldMap::Marker::Style() const {
    const Color color = CurrentColor();
    for (Image* icon : {element->RadarIcon(), element->CompassIcon()}) {
        if (icon) icon->color = color;
    }
}

}  // namespace vandrel
