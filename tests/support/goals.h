#pragma once

#include "game/world/explore/open_world_bounties.h"

namespace vandrel {

/// For tests of what an activity pays: the daily challenges and the bounties would add rewards of their own.
inline void StopGoals() {
    Find<OpenWorldDailyChallenges>()->SetEnabled(false);
    Find<OpenWorldBounties>()->SetEnabled(false);
}

}  // namespace vandrel
