#pragma once

namespace vandrel {

/// The guide, the daily challenges, the bounties and the pause menu's pages. Build it after the activities.
void BuildOpenWorldGoals();

}  // namespace vandrel
