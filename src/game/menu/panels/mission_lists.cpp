/*
 * Turns live progress into plain rows and headings for the missions page. Each call of Dailies or
 * Achievements builds a fresh List, so nothing is kept here between calls and the page has to ask
 * again after a change. Daily challenges, bounties and achievements are each converted by a
 * function of their own, which also decides whether a row counts as finished. The one link back to
 * live data is the claim pointer of an achievement.
 */
#include "game/menu/panels/mission_lists.h"

#include <algorithm>

#include "engine/math/format.h"
#include "game/core/loc.h"
#include "game/menu/panels/achievement_icon.h"
#include "game/world/explore/open_world_bounties.h"

namespace vandrel::MissionLists {
namespace {

using Bounties = OpenWorldBounties;
using Daily = OpenWorldDailyChallenges;
using OpenWorldProgress::Achievement;

constexpr std::string_view kCheck = "icon_color_check_01_l";
constexpr std::string_view kGold = "icon_color_gold_01";
constexpr std::string_view kGem = "icon_color_gem_00_l";

std::string Dotted(std::string_view left, std::string_view right) { return Format("{0}  ·  {1}", left, right); }

std::string PayText(int coins, int gems) { return Loc::PlusCoins(coins) + "  " + Loc::PlusGems(gems); }

std::string_view KindIcon(Daily::Kind kind) {
    switch (kind) {
        case Daily::Kind::Coins: return "icon_itemicon_moneybag";
        case Daily::Kind::Eggs: return "icon_itemicon_jewel2_green";
        case Daily::Kind::Items: return "icon_itemicon_potionred";
        case Daily::Kind::Dives: return "icon_itemicon_ticket";
        case Daily::Kind::Burn: return "icon_itemicon_bomb";
        case Daily::Kind::Race: return "icon_itemicon_scroll1";
        case Daily::Kind::RaceGold: return "icon_itemicon_coin";
        default: return "icon_itemicon_dungeon";
    }
}

// The text comes from the challenge but the progress from the slot, so slot has to be the
// challenge's place in today's pick.
Mission ChallengeMission(const Daily::Challenge& challenge, int slot) {
    const bool done = Daily::DoneToday(slot);
    return {.title = Loc::T(Daily::Describe(challenge)),
            .subtitle = Dotted(Loc::T("Daily challenge"), PayText(Daily::CoinsPerChallenge, Daily::GemsPerChallenge)),
            .icon = KindIcon(challenge.kind),
            .prize = done ? Prize{kCheck} : Prize{kGold, std::to_string(Daily::CoinsPerChallenge)},
            .value = std::min(Daily::ProgressToday(slot), challenge.target),
            .goal = challenge.target,
            .buttonLabel = done ? Loc::T("Done") : ""};
}

// Without a button label a bounty keeps its progress bar, even when the target is reached.
Mission BountyMission(int slot) {
    return {.title = Loc::T(Bounties::JobText(slot)),
            .subtitle = Dotted(Loc::T(Format("Bounty (rank {0})", Bounties::Rank())),
                               PayText(Bounties::RewardCoins(), Bounties::Gems)),
            .icon = KindIcon(Bounties::JobKind(slot)),
            .prize = {kGold, std::to_string(Bounties::RewardCoins())},
            .value = std::min(Bounties::JobProgress(slot), Bounties::JobTarget(slot)),
            .goal = Bounties::JobTarget(slot)};
}

std::string DailyStatus() {
    if (OpenDailies() == 0) return Loc::T("All done today! New missions tomorrow.");
    // With one challenge still open, the first number is the slot count less one.
    return Dotted(Loc::T(Format("Complete all 3 daily missions ({0}/3)", Daily::kSlots - OpenDailies())),
                  Loc::T(Format("Streak: {0} days", Daily::Streak())));
}

/// In the order of the list.
enum class Standing { Claimable, Open, Claimed };

// Takes a pointer because it serves as the sort key for a list of pointers. Claimed is tested
// first, since a claimed achievement can be done as well and would otherwise be offered again.
Standing StandingOf(const Achievement* achievement) {
    if (OpenWorldProgress::Claimed(*achievement)) return Standing::Claimed;
    return achievement->Done() ? Standing::Claimable : Standing::Open;
}

Mission AchievementMission(const Achievement& achievement) {
    Mission mission{.title = Loc::T(achievement.name),
                    .subtitle = Loc::T(achievement.how),
                    .icon = AchievementIcon(achievement.id),
                    .prize = {kGem, std::to_string(achievement.gems)},
                    .value = std::min(achievement.count(), achievement.goal),
                    .goal = achievement.goal};
    if (!achievement.skin.empty())
        mission.subtitle = Dotted(mission.subtitle, Loc::T(Format("Unlocks the {0} skin", achievement.skin)));

    const Standing standing = StandingOf(&achievement);
    if (standing == Standing::Claimed) {
        mission.prize = {kCheck};
        mission.buttonLabel = Loc::T("Claimed");
    } else if (standing == Standing::Claimable) {
        mission.prize.text = Format("+{0}", achievement.gems);
        mission.buttonLabel = Loc::T("Claim");
        // The pointer outlives this call and is used when the player taps the button, so the
        // argument has to be the lasting entry and not a copy.
        mission.claim = &achievement;
    }
    return mission;
}

}  // namespace

int OpenDailies() {
    int open = 0;
    for (int slot = 0; slot < Daily::kSlots; ++slot) open += !Daily::DoneToday(slot);
    return open;
}

List Dailies() {
    // Pays for one day more than the present streak, up to the cap: a streak of 3 gives four days'
    // worth if the cap is 4 or higher.
    const int streakGems = Daily::StreakGemsPerDay * std::min(Daily::Streak() + 1, Daily::kMostStreakDaysPaid);
    List list{.heading = Loc::T("DAILY MISSION REWARDS"),
              .status = DailyStatus(),
              .prizes = {{kGem, Format("+{0}", Daily::AllDoneBonusGems)},
                         {kGem, Format("+{0}", streakGems)},
                         {"icon_star_grade_s", "150 XP"}}};
    // Counts along with the pick, so that each challenge is matched with its own progress.
    int slot = 0;
    for (const Daily::Challenge& challenge : Daily::Pick(Daily::DefaultPool(), Clock::Now()))
        list.missions.push_back(ChallengeMission(challenge, slot++));
    for (slot = 0; slot < Bounties::kSlots; ++slot) {
        if (Bounties::HasJob(slot)) list.missions.push_back(BountyMission(slot));
    }
    return list;
}

List Achievements() {
    std::vector<const Achievement*> sorted;
    for (const Achievement& achievement : OpenWorldProgress::All()) sorted.push_back(&achievement);
    // Sorts by the order of the Standing values. The sort is stable, so within a group the
    // achievements keep the order of All().
    std::ranges::stable_sort(sorted, {}, StandingOf);

    // Counts what is done, so those still waiting to be claimed are included.
    const std::string reached = Format("{0} / {1}", std::ranges::count_if(sorted, &Achievement::Done), sorted.size());
    List list{.heading = Loc::T("ACHIEVEMENTS"),
              .status = Dotted(reached, Loc::T("Claim gems and unlock dragon skins"))};
    for (const Achievement* achievement : sorted) list.missions.push_back(AchievementMission(*achievement));
    return list;
}

}  // namespace vandrel::MissionLists
