/*
 * Asks the kinds of objective in order, frame after frame, until one of Follow's stop conditions
 * holds.
 */
#include "playtest/follow.h"

namespace vandrel {
namespace {

/// The most pressing first.
const std::vector<Pursuit (*)(Pilot&)> kObjectives = {PursueCheckpoints, PursueStory, PursueRings};

}  // namespace

Pursuit FollowOneFrame(Pilot& pilot) {
    for (const auto pursue : kObjectives) {
        // None means that no frame ran, so the next kind can be asked without spending game time.
        if (const Pursuit pursuit = pursue(pilot); pursuit != Pursuit::None) return pursuit;
    }
    return Pursuit::None;
}

FollowResult Follow(Playtest& game, double limitSeconds, const std::function<bool()>& reached) {
    game.RequireRunning();
    Pilot pilot(game);
    for (int frames = game.FramesIn(limitSeconds); frames > 0; --frames) {
        if (reached && reached()) return FollowResult::Reached;
        // Comes before any pursuit, since Reachable finds no control while time is stopped.
        if (Time::Scale() == 0) return FollowResult::Popup;
        const Pursuit pursuit = FollowOneFrame(pilot);
        if (pursuit == Pursuit::Ended) return FollowResult::Ended;
        if (pursuit == Pursuit::None) return FollowResult::NoObjective;
    }
    return FollowResult::TimeUp;
}

}  // namespace vandrel
