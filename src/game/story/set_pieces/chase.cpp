/*
 * Plays the chase after the egg thief. StartChase hangs the egg on a flying thief and sends it
 * round a looping route, and RunChase checks each frame whether it is caught, then gives the egg
 * to the player through Carry.
 */
#include "game/story/open_world_story.h"

namespace vandrel {
namespace {

constexpr float kThiefSpeed = 0.75f;
constexpr int kLegs = 6;
constexpr float kTurnPerLeg = 55;  ///< Degrees.

// Metres.
constexpr float kStartHeight = 30;
constexpr float kLegLength = 130;
constexpr float kRouteHeight = 45;
constexpr float kCatchDistance = 12;
constexpr float kPickUpDistance = 10;
constexpr Vec3 kInThiefsClaws{0, 0.4f, 1.2f};

// Each leg turns a further 55 degrees: from a yaw of 0 the headings are 55, 110, 165, 220, 275 and
// 330, a wide bend almost back to the start. Each point's height is taken from the ground below
// it.
std::vector<Vec3> EscapeRoute(const TerrainList& terrains, Vec3 from, float yaw) {
    std::vector<Vec3> route;
    Vec3 point = from;
    for (int leg = 1; leg <= kLegs; ++leg) {
        point += YawDirection(yaw + kTurnPerLeg * leg) * kLegLength;
        route.push_back(OpenWorldPlacement::OnGround(terrains, point) + kUp * kRouteHeight);
    }
    return route;
}

}  // namespace

void OpenWorldStory::StartChase(Track& track, Vec3 from) {
    track.flyer = SpawnFlyer(thiefTemplate, from + kUp * kStartHeight, "Egg Thief", kThiefSpeed);
    if (!track.flyer) return;
    if (!track.egg) track.egg = SpawnEgg(from);
    if (track.egg) {
        track.egg->SetParent(&track.flyer->Owner());
        track.egg->SetLocalPosition(kInThiefsClaws);
    }
    // A player right at the start gives no usable direction to flee in, so the yaw is then 0.
    const bool hasWayOut = player && !PlayerWithin(from, 1);
    SendAlong(track, EscapeRoute(terrains, from, hasWayOut ? YawOf(from - player->Position()) : 0), true);
}

bool OpenWorldStory::RunChase(Track& track) {
    if (track.flyer) {
        // Kept up to date each frame, so it still holds the thief's last position once the thief
        // is gone.
        track.target = track.flyer->Position();
        // A dead thief counts as caught at any distance.
        if (!track.flyer->IsDead() && PlayerDistance(*track.target) > kCatchDistance) return false;
        Announce("You caught the thief! The egg is yours again.");
    } else {
        // An egg that vanished with its thief is laid out where the thief was last seen.
        if (!track.egg) track.egg = SpawnEgg(*track.target);
        if (!track.egg || PlayerDistance(track.egg->Position()) > kPickUpDistance) return false;
    }
    Carry(track);
    return true;
}

}  // namespace vandrel
