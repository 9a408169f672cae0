#pragma once

#include "game/menu/panels/leaderboard_panel.h"

namespace vandrel::Quillon {

/// What a leaderboard button calls. No score leaves the device.
class ScoreReporter : public Component {
public:
    static void ShowLeaderboardUI() { LeaderboardPanel::OpenFromMenu(); }
};

}  // namespace vandrel::Quillon
