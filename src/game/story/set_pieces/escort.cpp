/*
 * Spawns a flying companion beside the player, sends it along a route of places and ends the step
 * once it is at the last one with no living raiders left. Each run recounts the living enemies
 * first; while the companion lives, it may then spring one ambush and turn the flight back to a
 * player who lags behind.
 */
#include "game/story/open_world_story.h"

namespace vandrel {
namespace {

struct Companion {
    const char* name;
    float speed;
    Color tint;
};

// Metres.
constexpr Vec3 kBesidePlayer{15, 20, 0};
constexpr float kRouteHeight = 40;
constexpr float kAmbushRadius = 60;
constexpr float kAggroRange = 220;
constexpr float kTooFar = 110;
constexpr float kRegroupDistance = 40;
constexpr float kGoalRadius = 45;

}  // namespace

void OpenWorldStory::StartEscort(Track& track, const Step& step) {
    constexpr Companion kYoungAshka{kYoungAshkaName, 0.7f, {1.3f, 1.05f, 0.65f}};
    constexpr Companion kSparedRaider{"Spared Raider", 0.55f, {0.8f, 1.1f, 0.9f}};

    std::vector<Vec3> route;
    for (const std::string& place : step.places) route.push_back(PlacePos(place) + kUp * kRouteHeight);
    track.target = route.back();
    if (!player) return;
    const Companion& who = track.quest->memory ? kYoungAshka : kSparedRaider;
    const Vec3 start = player->Position() + player->Owner().Rotation() * kBesidePlayer;
    track.flyer = SpawnFlyer(flyerTemplate, start, who.name, who.speed, who.tint);
    if (track.flyer) SendAlong(track, route, false);
}

bool OpenWorldStory::RunEscort(Track& track, const Step& step) {
    const Vec3 goal = PlacePos(step.places.back());
    AggroEnemies(track, kAggroRange);
    if (IsDead(track.flyer)) {
        // The dead never arrive: she finishes the way alone.
        track.target = goal;
        track.farTimer = 0;
        return PlayerWithin(goal, kArrivalRadius);
    }

    const Vec3 at = track.flyer->Position();
    // Integer division picks the middle place, rounding towards the end: index 1 of three places,
    // and index 1 of two, which is the goal itself.
    const Vec3 ambush = PlacePos(step.places[step.places.size() / 2]);
    if (step.count > 0 && !track.ambushed && FlatDistance(at, ambush) < kAmbushRadius) {
        track.ambushed = true;
        SpawnRaiders(track, ambush, step.count);
        dialogue.Say("Raider: Ambush! They found me!");
        Announce("Ambush! Protect him!");
    }
    KeepEscortClose(track);
    track.target = at;
    // Height is left out because the route runs 40 above the places. The tally comes last, since
    // it adds to the defeated count whenever it returns true.
    return FlatDistance(at, goal) < kGoalRadius && TallyIfBeaten(track);
}

void OpenWorldStory::KeepEscortClose(Track& track) const {
    const float distance = PlayerDistance(track.flyer->Position());
    // Only an unbroken spell beyond 110 counts; one frame nearer resets it.
    track.farTimer = distance > kTooFar ? track.farTimer + Time::Delta() : 0;
    if (track.farTimer > kEscortPatienceSeconds) {
        track.farTimer = 0;
        track.turnedBack = true;
        FlyTo(*track.flyer, player->Owner());
    } else if (track.turnedBack && distance < kRegroupDistance) {
        // The turn ends only within 40, so a distance hovering around 110 doesn't flip the flight
        // to and fro. The front of track.temp must be the first waypoint.
        track.turnedBack = false;
        Object& firstWaypoint = *track.temp.front();
        FlyTo(*track.flyer, firstWaypoint);
    }
}

}  // namespace vandrel
