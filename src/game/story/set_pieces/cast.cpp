/*
 * Brings the story's flyers and guests into the world and steers the flyers by waypoints in the
 * air. A flyer comes without a will of its own and goes where SendAlong, FlyTo or FlyAway points
 * its control. Guests only stand on the ground, turned towards the player.
 */
#include "engine/math/format.h"
#include "game/core/spawning.h"
#include "game/story/open_world_story.h"
#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {
namespace {

/// Where a flyer heads when its part is over, in its own axes, and for how long.
constexpr Vec3 kExit{0, 120, 400};
constexpr float kExitSeconds = 12;

// The point names itself as the next one, so a flyer that reaches it has nowhere further to go
// until a route links it.
Waypoint& AddAirWaypoint(std::string name, Vec3 point, Object* parent) {
    Object& object = Object::Create(std::move(name), parent);
    object.SetPosition(point);
    auto& waypoint = object.Add<Waypoint>(Waypoint::Kind::Air);
    waypoint.next = {waypoint};
    return waypoint;
}

}  // namespace

Creature* OpenWorldStory::SpawnFlyer(const Object* body, Vec3 start, std::string name, float speed,
                                     std::optional<Color> tint) {
    // Faces away from the player, level with the ground, or forward when there is no player.
    Creature* flyer =
        SpawnCreature(body, {.name = std::move(name),
                             .position = start,
                             .rotation = LookRotation(player ? Flat(start - player->Position()) : kForward),
                             .parent = &Owner(),
                             .without = Without::OwnWill,
                             .tint = tint});
    // Callers have to check for null, as the spawn can fail.
    if (!flyer) return nullptr;
    flyer->Fly();
    flyer->speeds.ScaleFlight(speed);
    return flyer;
}

// Needs a flyer on the track. An empty list of points leaves its course as it was.
void OpenWorldStory::SendAlong(Track& track, const std::vector<Vec3>& points, bool loop) {
    std::vector<Waypoint*> route;
    for (const Vec3& point : points) {
        route.push_back(&AddAirWaypoint(Format("Story Waypoint {0}", route.size()), point, &Owner()));
        // The track holds the waypoints among its temporary objects.
        track.temp.emplace_back(route.back()->Owner());
    }
    if (route.empty()) return;
    Waypoint::LinkInLoop(route);
    // The loop has tied the last point to the first. A one-way route ties it to itself instead:
    // three points run 0, 1, 2, 2 rather than 0, 1, 2, 0.
    if (!loop) route.back()->next = {route.back()};
    FlyTo(*track.flyer, route.front()->Owner());
}

void OpenWorldStory::FlyTo(const Creature& creature, Object& target) {
    // A creature without this control is left as it is.
    if (auto* control = creature.Owner().GetBelow<AiControl>()) control->SetTarget(&target);
}

void OpenWorldStory::FlyAway(const Creature& creature) {
    Object& body = creature.Owner();
    // The exit is 400 ahead and 120 up as the body faces now. It has no parent, so it stays put
    // while the flyer heads for it.
    Object& exit = AddAirWaypoint("Fly Away Point", body.Position() + body.Rotation() * kExit, nullptr).Owner();
    FlyTo(creature, exit);
    // The point and the flyer go after the same delay, so the flyer has its target to the end.
    exit.Destroy(kExitSeconds);
    body.Destroy(kExitSeconds);
}

Object* OpenWorldStory::SpawnGuest(const Object* body, std::string name, Vec3 at, float scale, Color tint) {
    // Without a player the guest looks towards the nest.
    Object* guest = SpawnCopy(body, {.name = std::move(name),
                                     .position = OnGround(at),
                                     .rotation = LookRotation(Flat((player ? player->Position() : nest) - at)),
                                     .parent = &Owner(),
                                     .scale = scale,
                                     .without = Without::AnyPart,
                                     .tint = tint});
    // Even a sleeping brain would make an enemy of it, to lock on to and to play battle music for.
    if (auto* brain = guest ? guest->Get<AiBrain>() : nullptr) brain->DestroyNow();
    return guest;
}

}  // namespace vandrel
