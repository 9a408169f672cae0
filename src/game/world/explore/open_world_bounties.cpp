/*
 * Keeps a few bounties running at once, stored in the preferences so that they outlast the
 * session. Begin finds the counters of the daily challenges, loads or draws the jobs and only then
 * sets ready. From there OnUpdate takes the gains of each kind and hands them to Advance, which
 * completes a job that reaches its target. Complete pays, raises the rank and draws the next job,
 * so rewards and most targets grow with the number of bounties done.
 */
#include "game/world/explore/open_world_bounties.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/open_world_progress.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

constexpr int kStartUpFrames = 6;
constexpr Vec2 kLineOffset{75, -460};

/// With this many eggs found, too few are left for a job.
constexpr int kEggsFoundLimit = 27;
constexpr int kLastRankThatGrows = 20;
constexpr float kGrowthPerRank = 0.15f;
constexpr int kNightFactor = 2;

constexpr float kOpeningLineDelay = 9;
constexpr float kOpeningLineSeconds = 7;
constexpr float kFreeKeyDelay = 20;
constexpr float kProgressLineSeconds = 4;
constexpr float kAfterPauseSeconds = 0.1f;
constexpr float kBannerSeconds = 5;

bool IsNight() {
    const OpenWorldDayCycle* cycle = OpenWorldDayCycle::Instance();
    return cycle && cycle->IsNight();
}

}  // namespace

// A negative stored rank counts as 0, so rewards and targets never drop below their starting size.
int OpenWorldBounties::Rank() { return std::max(Preferences::GetInt(kRankKey), 0); }

// The product is taken in floating point, so a huge rank cannot overflow an int on the way.
int OpenWorldBounties::RewardCoins() { return TruncateToInt(BaseCoins + static_cast<double>(Rank()) * CoinsPerRank); }

// Slot 0 keeps its kind under "OW_Bounty_0_kind". Another format would lose touch with the jobs
// already saved.
std::string OpenWorldBounties::K(int slot, std::string_view part) { return Format("OW_Bounty_{0}_{1}", slot, part); }

// Asks for the stored kind as well as a positive target; JobTarget alone could not tell, as it
// falls back to 1.
bool OpenWorldBounties::HasJob(int slot) {
    return Preferences::Has(K(slot, "kind")) && Preferences::GetInt(K(slot, "target")) > 0;
}

// The kind is saved as its number, so the enumerators must keep their values.
OpenWorldBounties::Kind OpenWorldBounties::JobKind(int slot) { return Kind{Preferences::GetInt(K(slot, "kind"))}; }

int OpenWorldBounties::JobTarget(int slot) { return Preferences::GetInt(K(slot, "target"), 1); }

int OpenWorldBounties::JobProgress(int slot) { return Preferences::GetInt(K(slot, "p")); }

std::string OpenWorldBounties::JobText(int slot) { return JobText({JobKind(slot), JobTarget(slot)}); }

std::string OpenWorldBounties::JobText(Job job) {
    switch (job.kind) {
        case Kind::Coins: return Format("Collect {0} coins", job.target);
        case Kind::Eggs: return Format("Find {0} dragon eggs", job.target);
        case Kind::Items: return Format("Grab {0} power-ups", job.target);
        case Kind::Dives: return Format("Earn {0} dive boosts", job.target);
        case Kind::Burn: return Format("Burn {0} things", job.target);
        case Kind::Race: return job.target > 1 ? Format("Finish {0} ring races", job.target) : "Finish 1 ring race";
        case Kind::RaceGold: return "Beat a gold race time";
        default: return {};
    }
}

bool OpenWorldBounties::Possible(Kind kind) {
    if (kind == Kind::Eggs) return OpenWorldProgress::Eggs() < kEggsFoundLimit;
    // Also turns away a stored number that is no known kind, which relies on Coins and RaceGold
    // being the ends of the enum.
    return kind >= Kind::Coins && kind <= Kind::RaceGold;
}

int OpenWorldBounties::TargetFor(Kind kind, int rank) {
    // Grows by 0.15 per rank and stops at rank 20 with a factor of 4. At rank 1 the coin target is
    // 1.15 * 50 / 10 = 5.75, rounded to 6, hence 60 coins; from rank 20 on it is 200.
    const float size = 1 + kGrowthPerRank * static_cast<float>(std::min(rank, kLastRankThatGrows));
    switch (kind) {
        case Kind::Coins: return 10 * RoundToInt(size * 50 / 10);
        case Kind::Eggs: return 2;
        case Kind::Items: return RoundToInt(5 * size);
        case Kind::Dives: return RoundToInt(4 * size);
        case Kind::Burn: return RoundToInt(12 * size);
        // Races go by rank alone: one up to rank 4, two from rank 5, and four from rank 15 on.
        case Kind::Race: return std::min(rank / 5 + 1, 4);
        default: return 1;
    }
}

Routine OpenWorldBounties::Begin() {
    co_await WaitFrames(kStartUpFrames);
    counters = Owner().Get<OpenWorldDailyChallenges>();
    if (!counters) counters = Find<OpenWorldDailyChallenges>();
    // Without counters ready stays false, and OnUpdate does nothing for the whole scene.
    if (!counters) co_return;
    LoadJobs();
    gains.Start(*counters);
    line.Create("Bounty UI", kLineOffset);
    // Set before the waits below, so progress already counts while the opening line is still to
    // come.
    ready = true;

    co_await WaitSeconds(kOpeningLineDelay);
    ShowLine(kOpeningLineSeconds);
    co_await WaitSeconds(kFreeKeyDelay);
    RewardedAdOffer::OfferFreeKey(OpenWorldMap::Announce);
}

void OpenWorldBounties::LoadJobs() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A saved egg job is dropped here once too few eggs are left. Its slot keeps target 0, the
        // mark of an empty one, and the second loop draws it anew with progress 0.
        if (HasJob(slot) && Possible(JobKind(slot))) jobs[slot] = {JobKind(slot), JobTarget(slot)};
    }
    // Only now, so that a new job cannot repeat the kind of a later slot.
    for (int slot = 0; slot < kSlots; ++slot) {
        if (jobs[slot].target == 0) DrawJob(slot);
    }
}

/// Three slots never use up the kinds, so the new job differs from all three, the one that it replaces included.
void OpenWorldBounties::DrawJob(int slot) {
    std::vector<Kind> candidates;
    for (const Kind kind : OpenWorldDailyChallenges::kKinds) {
        // The target is tested too because an empty slot still holds some kind, which must not
        // block the draw.
        const bool taken =
            std::ranges::any_of(jobs, [&](const Job& job) { return job.target > 0 && job.kind == kind; });
        if (Possible(kind) && !taken) candidates.push_back(kind);
    }
    const Kind kind = candidates.at(Random().Below(static_cast<int>(candidates.size())));
    jobs[slot] = {kind, TargetFor(kind, Rank())};
    Preferences::SetInt(K(slot, "kind"), static_cast<int>(kind));
    Preferences::SetInt(K(slot, "target"), jobs[slot].target);
    Preferences::StoreInt(K(slot, "p"), 0);
}

void OpenWorldBounties::OnUpdate() {
    if (!ready || !counters) return;
    bool changed = false;
    for (const Kind kind : OpenWorldDailyChallenges::kKinds) {
        // Progress made at night counts double: 3 things burned add 6.
        if (const int gain = gains.Take(*counters, kind))
            changed |= Advance(kind, IsNight() ? gain * kNightFactor : gain);
    }
    if (changed) {
        Preferences::Save();
        ShowLine(kProgressLineSeconds);
    }
    // While the game is paused the line is renewed every frame, so it stays up throughout and goes
    // about 0.1 seconds after play resumes.
    if (Time::Scale() == 0) {
        ShowLine(kAfterPauseSeconds);
    } else {
        line.Update();
    }
}

bool OpenWorldBounties::Advance(Kind kind, int gain) {
    const Wallet::Transaction together;
    bool advanced = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (jobs[slot].kind != kind) continue;
        // A surplus is lost, not carried over: at 48 of 50, a gain of 5 gives 50 and completes the
        // job.
        const int progress = std::min(SaturatingAdd(Progress(slot), gain), jobs[slot].target);
        Preferences::SetInt(K(slot, "p"), progress);
        // This may put a new job in the slot. The loop has moved on by then, so the same gain
        // cannot count towards it.
        if (progress == jobs[slot].target) Complete(slot);
        advanced = true;
    }
    return advanced;
}

// The order matters. The coins are worked out before the rank rises, so the job pays at the rank
// it was done at, and its text is taken before DrawJob overwrites the slot. The rank goes up
// before the draw, so the new target already has the new size.
void OpenWorldBounties::Complete(int slot) {
    const int coins = RewardCoins();
    Wallet::Pay(coins, Gems);
    DragonPass::AddXp(PassXp, "Bounty");
    const std::string finished = Describe(slot);
    Preferences::SetInt(kRankKey, SaturatingAdd(Rank(), 1));
    ++Completed;
    DrawJob(slot);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
    OpenWorldMap::Announce(Loc::T(Format("Bounty done: {0}!  +{1} coins +{2} gems.  New bounty: {3}", finished, coins,
                                         Gems, Describe(slot))),
                           kBannerSeconds);
}

void OpenWorldBounties::ShowLine(float seconds) {
    std::vector<std::string> parts;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Each bounty is translated on its own, since the line that joins them is no text of its own.
        parts.push_back(Loc::T(Format("{0} {1}/{2}", Describe(slot), Progress(slot), jobs[slot].target)));
    }
    line.Show(Loc::T(Format("Bounties (rank {0}):", Rank())) + " " + Join(parts, "   |   "), seconds);
}

}  // namespace vandrel
