/*
 * Runs the chase after a stolen egg. StartThief puts a flying thief ahead of the player, gives it
 * a loop of air waypoints to follow and hangs an egg on it. UpdateThief then settles the outcome
 * from the thief's state, its distance and the time left, which it reads but does not lower.
 */
#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/world/combat/open_world_events.h"
#include "toolkit/creature/ai_control.h"

namespace vandrel {
namespace {

constexpr float kLead = 90;
constexpr float kAside = 30;
constexpr float kStartHeight = 45;
constexpr float kCatchDistance = 9;
/// In the thief's own space.
constexpr Vec3 kClaws{0, 0.4f, 1.2f};

}  // namespace

bool OpenWorldEvents::StartThief() {
    const Vec3 ahead = Ahead(kLead, kAside);
    const Vec3 start = WithY(ahead, Ground(ahead) + kStartHeight);
    thief = SpawnCreature(thiefTemplate, {.name = "Egg Thief",
                                          .position = start,
                                          .rotation = CombatSteps::Facing(player->Position(), start),
                                          .without = Without::OwnWill});
    // With no thief there is nothing to chase, so the start is reported as failed before the clock
    // is set.
    if (!thief) return false;
    timeLeft = thiefTime;
    thief->Fly();
    thief->speeds.ScaleFlight(thiefSpeed);

    constexpr Trail kEscape{.stops = 6, .maxTurn = 40, .stride = 140, .edgeMargin = 80, .height = 55};
    std::vector<Waypoint*> route;
    for (const Vec3& stop : LayTrail(start, CombatSteps::FlatForward(*thief), kEscape)) {
        Object& waypoint = *spawned.emplace_back(Object::Create(Format("Thief Waypoint {0}", route.size())));
        waypoint.SetPosition(stop);
        route.push_back(&waypoint.Add<Waypoint>(Waypoint::Kind::Air));
    }
    // Joining the last stop to the first gives the thief somewhere to fly however long the chase
    // lasts.
    Waypoint::LinkInLoop(route);
    Object& body = thief->Owner();
    if (auto* control = body.GetBelow<AiControl>()) control->SetTarget(&route.front()->Owner());

    // Turning the claw offset by the body's rotation gives a world position, and the parent makes
    // the egg travel with the thief.
    spawned.emplace_back(SpawnCopy(
        eggTemplate, {.position = start + body.Rotation() * kClaws, .parent = &body, .without = Without::Behaviour}));
    return true;
}

void OpenWorldEvents::UpdateThief() {
    // The missing thief comes first because the later checks read it. Catching is tested before
    // the clock, so a catch in the last frame still pays.
    if (!thief) return EndEvent(Loc::T("The thief got away..."));
    if (thief->IsDead()) return Reward(thiefCoins, thiefGems, Loc::T("Thief brought down! The egg is safe"));

    const float distance = Distance(thief->Position(), player->Position());
    if (distance < kCatchDistance) return Reward(thiefCoins, thiefGems, Loc::T("You snatched the egg back!"));
    if (timeLeft <= 0) return EndEvent(Loc::T("The egg thief escaped..."));
    ShowLine(Format("Egg thief: {0} m away", RoundToInt(distance)));
}

}  // namespace vandrel
