#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The offline leaderboards: the player's best among nine rivals that a fixed seed makes the same for everyone.
namespace vandrel::Leaderboards {

struct Board {
    const char* name;
    /// "s" for times; otherwise the word after the score.
    std::string_view unit;
    bool lowerIsBetter;
    /// The rivals' scores lie around it.
    float target;
    int seed;
    /// The player's score; 0 or less for none.
    float (*mine)();

    std::string Format(float value) const;
};

struct Entry {
    std::string name;
    float score = 0;
    bool me = false;
};

/// The weekly race's rivals are those of the week in which this is first called.
std::span<const Board> Boards();
/// Best first. The player stands behind the rivals with the same score.
std::vector<Entry> Ranking(const Board& board);
/// The player's place from 1, or 0 without a score.
int Rank(int boardIndex);

}  // namespace vandrel::Leaderboards
