#pragma once

#include "game/world/explore/open_world_daily_challenges.h"

namespace vandrel {

/// Three open jobs that last from visit to visit and count double at night. Each one finished raises the rank, and with
/// it the size and the pay of the next. The static members need no running component.
class OpenWorldBounties : public Component {
public:
    using Kind = OpenWorldDailyChallenges::Kind;

    struct Job {
        Kind kind = Kind::Coins;
        int target = 0;
    };

    static constexpr int kSlots = 3;
    static constexpr int BaseCoins = 150;
    static constexpr int CoinsPerRank = 25;
    static constexpr int Gems = 2;
    static constexpr int PassXp = 80;
    static constexpr std::string_view kRankKey = "OW_BountyRank";

    /// How many bounties were ever finished.
    static int Rank();
    /// What the next one pays.
    static int RewardCoins();
    /// A slot's preference key for "kind", "target" or "p".
    static std::string K(int slot, std::string_view part);
    /// False until the open world has been visited.
    static bool HasJob(int slot);
    static Kind JobKind(int slot);
    static int JobTarget(int slot);
    static int JobProgress(int slot);
    /// In English.
    static std::string JobText(int slot);
    static std::string JobText(Job job);
    /// Whether a job of that kind can be given now.
    static bool Possible(Kind kind);
    static int TargetFor(Kind kind, int rank);

    /// During this visit.
    int Completed = 0;

    int Progress(int slot) const { return JobProgress(slot); }
    std::string Describe(int slot) const { return JobText(jobs.at(slot)); }

private:
    void OnStart() override { Run(Begin()); }
    void OnUpdate() override;
    Routine Begin();
    void LoadJobs();
    void DrawJob(int slot);
    /// False when no job is of that kind.
    bool Advance(Kind kind, int gain);
    void Complete(int slot);
    void ShowLine(float seconds);

    Ref<OpenWorldDailyChallenges> counters;
    std::array<Job, kSlots> jobs;
    OpenWorldDailyChallenges::Gains gains;
    TimedLine line;
    bool ready = false;
};

}  // namespace vandrel
