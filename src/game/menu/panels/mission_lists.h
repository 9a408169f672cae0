#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/open_world_progress.h"

/// What the missions page says, read from live data and in the player's language.
namespace vandrel::MissionLists {

inline constexpr Color Muted = Color::Hex(0xBEB5B6);

struct Prize {
    std::string_view icon;
    std::string text;
};

struct Mission {
    std::string title;
    std::string subtitle;
    std::string_view icon;
    Prize prize;
    int value = 0;
    int goal = 0;
    /// Empty while it is in progress.
    std::string buttonLabel;
    /// Set when the button claims something.
    const OpenWorldProgress::Achievement* claim = nullptr;
};

struct List {
    std::string heading;
    std::string status;
    /// For finishing the whole list.
    std::vector<Prize> prizes;
    std::vector<Mission> missions;
};

/// Today's challenges, then the open bounties.
List Dailies();
/// Those to claim first, and the claimed ones last.
List Achievements();
/// How many of today's challenges are not done.
int OpenDailies();

}  // namespace vandrel::MissionLists
