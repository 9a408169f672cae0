/*
 * Checks the daily picks, their translations, the day streak and the growth of bounty targets with
 * rank. The clock and the language are shared state, so the streak test moves time itself and the
 * language test switches back to English at the end.
 */
#include <set>

#include <gtest/gtest.h>

#include "game/core/loc.h"
#include "game/world/explore/open_world_bounties.h"

namespace vandrel {
namespace {

using Daily = OpenWorldDailyChallenges;
using enum Daily::Kind;

TEST(DailyChallenges, EveryDayHasThreeKindsUnlessThePoolRunsOut) {
    for (int day = 0; day < 365; ++day) {
        std::set<Daily::Kind> kinds;
        for (const auto& challenge : Daily::Pick(Daily::DefaultPool(), Clock::Now().AddDays(day)))
            kinds.insert(challenge.kind);
        ASSERT_EQ(kinds.size(), 3u) << day;
    }
    const std::vector<Daily::Challenge> alike(4, {Coins, 1, ""});
    // Four equal challenges cannot give three kinds, so the pick settles for two of them instead
    // of failing.
    EXPECT_EQ(Daily::Pick(alike, Clock::Now()).size(), 2u);
}

// A finished challenge or bounty is named on its own in a banner, without the progress that follows it on the HUD.
TEST(DailyChallenges, EachAndEachBountyIsNamedInEveryLanguage) {
    std::vector<std::string> names;
    for (const Daily::Challenge& challenge : Daily::DefaultPool()) names.push_back(Daily::Describe(challenge));
    for (const Daily::Kind kind : {Coins, Eggs, Items, Dives, Burn, Race, RaceGold}) {
        // Targets 1 and 2 bring out both the singular and the plural wording.
        for (const int target : {1, 2}) names.push_back(OpenWorldBounties::JobText({kind, target}));
    }
    for (const std::string_view code : Loc::kCodes) {
        if (code == "en") continue;
        Loc::Set(code);
        for (const std::string& english : names) EXPECT_NE(Loc::T(english), english) << code;
    }
    Loc::Set("en");
}

TEST(DailyChallenges, TheStreakGrowsOnceADayAndBreaksAfterAGap) {
    constexpr double kDay = 24 * 3600;
    EXPECT_EQ(Daily::RecordStreak(), 1);
    Clock::Advance(kDay);
    EXPECT_EQ(Daily::RecordStreak(), 2);
    // A second call on the same day leaves the streak as it is.
    EXPECT_EQ(Daily::RecordStreak(), 2);
    Clock::Advance(2 * kDay);
    // Two days on, one whole day was missed, so the streak already reads 0 before the next record
    // starts it again at 1.
    EXPECT_EQ(Daily::Streak(), 0);
    EXPECT_EQ(Daily::RecordStreak(), 1);
}

TEST(Bounties, TargetsGrowWithTheRank) {
    using Targets = std::array<int, 5>;
    // The first four columns fit 15% of the base more per rank, up to four times the base, with
    // halves rounded to even: coins at rank 5 are 50 * 1.75 = 87.5, shown as 90, and at rank 2
    // they are 65, shown as 60. Races gain one every five ranks and stop at 4.
    const std::pair<int, Targets> ranks[] = {
        {0, {50, 5, 4, 12, 1}},     {1, {60, 6, 5, 14, 1}},     {2, {60, 6, 5, 16, 1}},    {5, {90, 9, 7, 21, 2}},
        {10, {120, 12, 10, 30, 3}}, {15, {160, 16, 13, 39, 4}}, {99, {200, 20, 16, 48, 4}}};
    for (const auto& row : ranks) {
        const auto of = [&](Daily::Kind kind) { return OpenWorldBounties::TargetFor(kind, row.first); };
        EXPECT_EQ((Targets{of(Coins), of(Items), of(Dives), of(Burn), of(Race)}), row.second) << row.first;
    }
}

}  // namespace
}  // namespace vandrel
