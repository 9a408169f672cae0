/*
 * Keeps the one waypoint together with its copy in the preferences, its beam in the world and its
 * marker on the map. New and restored points both go through SetWaypoint, and FollowWaypoint
 * clears the waypoint on arrival. Beam and marker are made when first needed, then moved and
 * hidden instead of being made again.
 */
#include "engine/device/preferences.h"
#include "game/core/light_beam.h"
#include "game/core/loc.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr std::string_view kXKey = "OW_Waypoint_X";
constexpr std::string_view kZKey = "OW_Waypoint_Z";
constexpr std::string_view kNameKey = "OW_Waypoint_Name";

// Metres along the ground.
constexpr float kBeamHiddenWithin = 30;
constexpr float kReachedWithin = 25;

constexpr float kReachedBannerSeconds = 2;
constexpr float kBeamHeight = 180;
constexpr float kBeamWidth = 4;

}  // namespace

void OpenWorldAtlas::SetWaypoint(Vec3 point, std::string label, bool save) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) return;
    waypoint = OpenWorldPlacement::OnGround(terrains, point);
    waypointLabel = std::move(label);
    hasWaypoint = true;
    if (save) {
        // The height is not stored, because OnGround finds it again on loading.
        Preferences::SetFloat(kXKey, point.x);
        Preferences::SetFloat(kZKey, point.z);
        Preferences::StoreString(kNameKey, waypointLabel);
    }
    ShowWaypoint();
}

void OpenWorldAtlas::LoadWaypoint() {
    // NaN stands for a missing key, as 0 is a valid coordinate. SetWaypoint refuses it, and so
    // nothing is shown when nothing was stored.
    const Vec2 stored{Preferences::GetFloat(kXKey, kNaN), Preferences::GetFloat(kZKey, kNaN)};
    SetWaypoint(FromXZ(stored), Preferences::GetString(kNameKey), false);
}

void OpenWorldAtlas::ClearWaypoint() {
    hasWaypoint = false;
    for (const std::string_view key : {kXKey, kZKey, kNameKey}) Preferences::Remove(key);
    if (waypointBeam) waypointBeam->SetEnabled(false);
    if (waypointMarker) waypointMarker->SetActive(false);
}

void OpenWorldAtlas::ShowWaypoint() {
    if (!waypointBeam)
        waypointBeam = AddLightBeam(Owner().CreateChild("Waypoint Beam"), kWaypointColor, kBeamHeight, kBeamWidth);
    waypointBeam->Owner().SetPosition(waypoint);

    // Without a map the waypoint has only its beam, and the next SetWaypoint tries for a marker
    // again.
    if (OpenWorldMap* map = OpenWorldMap::Instance(); map && !waypointMarker) {
        if (RadarMarker* marker = map->AddMarker(waypoint, nullptr, kWaypointColor)) {
            marker->settings.neverGivesWay = true;
            waypointMarker = marker->Owner();
        }
    }
    if (!waypointMarker) return;
    waypointMarker->SetPosition(waypoint);
    waypointMarker->SetActive(true);
}

void OpenWorldAtlas::FollowWaypoint(Vec3 player) {
    const float distance = FlatDistance(player, waypoint);
    // The beam exists here, because hasWaypoint is set only in SetWaypoint, which goes on to
    // ShowWaypoint. This line also turns the beam back on after ClearWaypoint has hidden it.
    waypointBeam->SetEnabled(distance > kBeamHiddenWithin);
    if (distance >= kReachedWithin) return;
    ClearWaypoint();
    OpenWorldMap::Announce(Loc::T("Waypoint reached"), kReachedBannerSeconds);
}

}  // namespace vandrel
