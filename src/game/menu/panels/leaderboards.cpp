/*
 * Ranks the player among invented rivals on each board. A board's row holds its target, its seed
 * and a function that reads the player's own best; Rivals turns target and seed into nine scores,
 * and Ranking adds the player and sorts. The rivals are not stored but drawn again on each call,
 * and the same seed gives the same ones, so Rank and Ranking agree.
 */
#include "game/menu/panels/leaderboards.h"

#include <algorithm>
#include <bitset>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/core/loc.h"
#include "game/progress/open_world_progress.h"
#include "game/progress/world_flags.h"
#include "game/world/combat/open_world_elites.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_traversal.h"

namespace vandrel::Leaderboards {
namespace {

constexpr int kRivals = 9;
constexpr int kSlalomCourses = 3;
// Must hold at least kRivals names, or the drawing in Rivals would never end.
constexpr std::array kRivalNames{"Vexmora",  "Talongrim", "Emberwing", "Skarra",    "Nightfang", "Brimscale",
                                 "Aurelith", "Cindermaw", "Glacius",   "Thornback", "Zephyrine", "Ravok",
                                 "Solgrin",  "Mistral",   "Duskhorn",  "Pyrelle"};

float BestWave() { return static_cast<float>(Preferences::GetInt(WorldFlags::kArenaBestWave)); }
float BestBossRush() { return Preferences::GetFloat(WorldFlags::kBossRushBest); }
float BestWeeklyRace() { return Preferences::GetFloat(OpenWorldRingRaces::WeeklyKey("Best")); }
float ElitesBeaten() { return static_cast<float>(OpenWorldElites::Kills()); }

// The shortest time over the courses. Zero means no time yet: 0, 42 and 38 give 38, and all zeros
// give 0.
float BestSlalom() {
    float best = 0;
    for (int course = 0; course < kSlalomCourses; ++course) {
        const float time = OpenWorldTraversal::SlalomBest(course);
        if (time > 0 && (best == 0 || time < best)) best = time;
    }
    return best;
}

/// Each rival is a little weaker than the one before.
float RivalScore(const Board& board, int rival, float luck) {
    // Luck from 0 to 1 adds at most 0.8 of a step, so no rival overtakes the one before. The
    // first, with luck 0, gets 0.55, or 77 seconds for a target of 140; the last, with luck 1,
    // gets about 1.36, or 190 seconds.
    const float factor = 0.55f + 0.9f * Clamp01((luck * 0.8f + static_cast<float>(rival)) / 9.8f);
    if (board.lowerIsBetter) return factor * board.target;
    // Mirrored around 1 where more is better: with a target of 8, a factor of 0.55 gives 11.6,
    // rounded to 12.
    return static_cast<float>(std::max(1, RoundToInt((2 - factor) * board.target)));
}

std::vector<Entry> Rivals(const Board& board) {
    // Multiplied in 64 bits, as a large seed would overflow an int.
    SeededRandom random(static_cast<int>(std::int64_t{board.seed} * 7919 + 17));
    std::bitset<kRivalNames.size()> used;
    std::vector<Entry> rivals;
    while (rivals.size() < kRivals) {
        const int name = random.Below(kRivalNames.size());
        if (used[name]) continue;
        used.set(name);
        rivals.push_back({kRivalNames[name], RivalScore(board, static_cast<int>(rivals.size()), random.Value())});
    }
    return rivals;
}

}  // namespace

std::string Board::Format(float value) const {
    // The qualified name is needed because plain Format would find this method.
    return unit == "s" ? MinutesAndSeconds(value, 1) : vandrel::Format("{0} {1}", RoundToInt(value), unit);
}

std::span<const Board> Boards() {
    // Callers address boards by their position here, and the panel's icons follow the same order.
    static const Board table[]{
        {"Race mode", "s", true, 140, 1, OpenWorldProgress::RaceBest},
        {"Arena", "waves", false, 8, 2, BestWave},
        {"Boss Rush", "s", true, 300, 3, BestBossRush},
        {"Weekly race", "s", true, 50, OpenWorldRingRaces::WeekId(), BestWeeklyRace},
        {"Slalom", "s", true, 40, 5, BestSlalom},
        {"Elites beaten", "", false, 6, 6, ElitesBeaten},
    };
    return table;
}

std::vector<Entry> Ranking(const Board& board) {
    std::vector<Entry> entries = Rivals(board);
    // A best of 0 or less counts as not played and leaves the player out.
    if (const float mine = board.mine(); mine > 0) entries.push_back({Loc::T("You"), mine, true});
    // The player was added last and the sort is stable, so a tie leaves the rival ahead.
    std::ranges::stable_sort(entries, [&](const Entry& a, const Entry& b) {
        return board.lowerIsBetter ? a.score < b.score : a.score > b.score;
    });
    return entries;
}

// Counts from 1, with 0 for a player who is not listed. The index must be one of Boards.
int Rank(int boardIndex) {
    const std::vector<Entry> entries = Ranking(Boards()[boardIndex]);
    const auto mine = std::ranges::find(entries, true, &Entry::me);
    return mine == entries.end() ? 0 : static_cast<int>(mine - entries.begin()) + 1;
}

}  // namespace vandrel::Leaderboards
