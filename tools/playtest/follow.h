#pragma once

#include "playtest/pilot.h"

namespace vandrel {

/// What came of asking one kind of objective for a frame.
enum class Pursuit {
    /// There is none of this kind here. No frame was run.
    None,
    /// The pilot flew one frame of it.
    Going,
    /// It is over, and its end screen is up. No frame was run.
    Ended,
};

enum class FollowResult { TimeUp, Popup, Ended, NoObjective, Reached };

/// Runs one frame towards the first objective that the scene has.
Pursuit FollowOneFrame(Pilot& pilot);
/// Pursues whatever the game asks of the player, until something waits for a tap, nothing is asked, or time is up.
/// It also stops once `reached` holds.
FollowResult Follow(Playtest& game, double limitSeconds, const std::function<bool()>& reached = {});

// The kinds of objective, a file each in objectives/. The table in follow.cpp gives their order.
Pursuit PursueCheckpoints(Pilot& pilot);
Pursuit PursueRings(Pilot& pilot);
Pursuit PursueStory(Pilot& pilot);

}  // namespace vandrel
