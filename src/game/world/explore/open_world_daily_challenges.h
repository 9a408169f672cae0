#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/device/clock.h"
#include "game/ui/timed_line.h"
#include "game/world/explore/activities.h"

namespace vandrel {

/// Three small missions for each calendar day, the same on every screen, and the streak of days with all three done.
/// A visit counts into the day on which it began. The static members need no running component.
class OpenWorldDailyChallenges : public Component {
public:
    /// Bounties are stored by these numbers.
    enum class Kind { Coins, Eggs, Items, Dives, Burn, Race, RaceGold, Camp };
    static constexpr std::array kKinds{Kind::Coins, Kind::Eggs, Kind::Items,    Kind::Dives,
                                       Kind::Burn,  Kind::Race, Kind::RaceGold, Kind::Camp};
    static constexpr int kSlots = 3;

    struct Challenge {
        Kind kind = Kind::Coins;
        int target = 1;
        /// In English, with {0} for the target.
        std::string text;
    };

    /// Turns the running counters into gains.
    class Gains {
    public:
        /// Only what comes after this counts.
        void Start(const OpenWorldDailyChallenges& counters);
        /// How much the kind's counter rose since it was last asked.
        int Take(const OpenWorldDailyChallenges& counters, Kind kind);

    private:
        std::array<int, kKinds.size()> lastCounter{};
    };

    static constexpr int CoinsPerChallenge = 200;
    static constexpr int GemsPerChallenge = 3;
    static constexpr int AllDoneBonusGems = 10;
    static constexpr int StreakGemsPerDay = 3;
    /// A longer streak pays no more.
    static constexpr int kMostStreakDaysPaid = 7;
    static constexpr std::string_view StreakKey = "Daily_Streak";
    static constexpr std::string_view StreakDayKey = "Daily_StreakDay";

    static const std::vector<Challenge>& DefaultPool();
    /// A day's three, of different kinds while the pool allows. Fewer from a pool that is too small.
    static std::vector<Challenge> Pick(std::span<const Challenge> from, DateTime date);
    /// What that day's preference keys begin with.
    static std::string DayKeyFor(DateTime date);
    static int ProgressToday(int slot);
    static bool DoneToday(int slot);
    /// In English.
    static std::string Describe(const Challenge& challenge);
    /// 0 unless all three were done today or yesterday.
    static int Streak();
    /// Notes that all three of a day are done, once, and returns the streak that this makes.
    static int RecordStreak(DateTime date = Clock::Now());

    /// With fewer than three rows, the default pool is used.
    std::vector<Challenge> pool = DefaultPool();

    const Challenge& Today(int slot) const { return today.at(slot); }
    int Progress(int slot) const;
    bool Done(int slot) const;
    const std::string& DayKey() const { return dayKey; }
    /// The running count of a kind; 0 without its activity.
    int Counter(Kind kind) const;

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    Routine Begin();
    /// False when no open challenge is of that kind.
    bool Advance(Kind kind, int gain);
    void Complete(int slot);
    /// Returns its announcement, or nothing while it is not due.
    std::optional<std::string> PayAllDoneBonus() const;
    void ShowLine(float seconds);

    DateTime day;
    std::string dayKey;
    std::vector<Challenge> today;
    Activities activities;
    Gains gains;
    bool countersReady = false;
    TimedLine line;
};

}  // namespace vandrel
