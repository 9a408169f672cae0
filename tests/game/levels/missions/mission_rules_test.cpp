/*
 * Pins the mission rules as plain functions of their arguments, without a scene: the kind of
 * mission, its par and time limit, and where gates and ambushes stand.
 */
#include "game/levels/missions/mission_rules.h"

#include <gtest/gtest.h>

namespace vandrel::MissionRules {
namespace {

using enum Kind;

TEST(MissionRules, TheNumberGivesTheKindUnlessTheSceneCannotPlayIt) {
    const struct {
        int id;
        Kind usual, withoutTemplate;
    } cases[]{{1, Race, Race}, {2, Race, Race},   {3, Gates, Storm}, {4, Storm, Storm}, {5, Canyon, Canyon},
              {6, Race, Race}, {7, Ambush, Race}, {10, Boss, Storm}, {61, Race, Race},  {62, Boss, Storm}};
    for (const auto& c : cases) {
        EXPECT_EQ(PickKind(c.id, true, 3), c.usual) << c.id;
        // Without a template Gates and Boss become Storm and Ambush becomes Race, while the other
        // kinds stay as they are.
        EXPECT_EQ(PickKind(c.id, false, 3), c.withoutTemplate) << c.id;
    }
    EXPECT_EQ(PickKind(8, true, 2), Storm);
}

TEST(MissionRules, ParAndLimitFollowTheCourse) {
    const struct {
        Course course;
        int par, limit;
    } cases[]{{{Race, 1, 1, 5, 480}, 81, 178},   {{Race, 61, 7, 2, 100}, 45, 116},   {{Ambush, 7, 1, 5, 480}, 79, 174},
              {{Gates, 8, 1, 7, 288}, 114, 234}, {{Canyon, 15, 1, 5, 480}, 62, 145}, {{Boss, 62, 7, 5, 480}, 119, 242}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParTime(c.course), c.par);
        EXPECT_EQ(TimeLimit(c.par), c.limit);
    }
    // Fractions are cut off, not rounded, and a negative time reads as zero.
    EXPECT_EQ(Clock(119.9f), "1:59");
    EXPECT_EQ(Clock(-3), "0:00");
}

TEST(MissionRules, GatesAndAmbushesAreSpreadAlongTheRoute) {
    EXPECT_EQ(LockedGates(3), std::set{1});
    EXPECT_EQ(LockedGates(20), (std::set{4, 8, 12, 16}));
    EXPECT_EQ(Ambushes(9, 3), (std::set{3, 6}));
    // One ambush fewer than the second argument is placed. The spacing is a whole division, 9 / 4
    // = 2, which gives 2, 4 and 6.
    EXPECT_EQ(Ambushes(9, 4), (std::set{2, 4, 6}));
}

}  // namespace
}  // namespace vandrel::MissionRules
