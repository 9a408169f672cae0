/*
 * Picks the day's challenges, measures progress on them from the counters of other activities, and
 * pays when they are done. Begin fixes the day and its picks, waits for the activities and takes
 * their counts as the baseline. From then on, OnUpdate turns each rise into a gain and passes it
 * to Advance, which stores progress and calls Complete at the target; Complete also checks for the
 * bonus for all three. Progress and done flags live in the preferences under the day's key, so a
 * second visit on the same day carries on where the first stopped.
 */
#include "game/world/explore/open_world_daily_challenges.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_sfx.h"
#include "game/ui/rewarded_ad_offer.h"
#include "game/world/combat/open_world_enemy_camps.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/explore/open_world_collectibles.h"
#include "game/world/explore/open_world_items.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/open_world_map.h"

namespace vandrel {
namespace {

using Daily = OpenWorldDailyChallenges;

constexpr int kStartUpFrames = 5;
constexpr Vec2 kLineOffset{75, -420};
constexpr int kChallengeXp = 100;
constexpr int kAllDoneXp = 150;

constexpr float kOpeningLineSeconds = 8;
constexpr float kProgressLineSeconds = 4;
constexpr float kBannerSeconds = 5;
constexpr float kOfferSeconds = 10;
constexpr float kDoubledBannerSeconds = 4;

std::string ProgressKey(const std::string& dayKey, int slot) { return Format("{0}_p{1}", dayKey, slot); }
std::string DoneKey(const std::string& dayKey, int slot) { return Format("{0}_done{1}", dayKey, slot); }

// The stored streak holds if its last day is the given date or the one before. After a longer gap
// it counts as 0, although the stored number stays.
int StreakOn(DateTime date) {
    const std::string last = Preferences::GetString(Daily::StreakDayKey);
    return last == date.DayKey() || last == date.AddDays(-1).DayKey() ? Preferences::GetInt(Daily::StreakKey) : 0;
}

void OfferDoubleReward() {
    constexpr int kCoins = Daily::CoinsPerChallenge;
    constexpr int kGems = Daily::GemsPerChallenge;
    // The callback uses only constants and static calls, so it does not depend on the component
    // still being there.
    RewardedAdOffer::Offer(Format("Double it!\n+{0} coins +{1} gems (ad)", kCoins, kGems), kOfferSeconds, [=] {
        Wallet::Pay(kCoins, kGems);
        OpenWorldMap::Announce(Loc::T(Format("Daily reward doubled! +{0} coins +{1} gems", kCoins, kGems)),
                               kDoubledBannerSeconds);
    });
}

}  // namespace

void OpenWorldDailyChallenges::Gains::Start(const OpenWorldDailyChallenges& counters) {
    // Takes every gain and drops it, which leaves the present counts as the baseline.
    for (const Kind kind : kKinds) Take(counters, kind);
}

int OpenWorldDailyChallenges::Gains::Take(const OpenWorldDailyChallenges& counters, Kind kind) {
    const int count = counters.Counter(kind);
    // The exchange stores the new count while it yields the old one. From 12 to 15 gives 3. A fall
    // to 0 gives 0, not a negative gain, and a later rise to 4 then gives 4.
    return std::max(count - std::exchange(lastCounter.at(static_cast<std::size_t>(kind)), count), 0);
}

const std::vector<OpenWorldDailyChallenges::Challenge>& OpenWorldDailyChallenges::DefaultPool() {
    static const std::vector<Challenge> challenges{
        {Kind::Coins, 40, "Collect {0} coins"},   {Kind::Coins, 80, "Collect {0} coins"},
        {Kind::Eggs, 2, "Find {0} dragon eggs"},  {Kind::Items, 5, "Grab {0} power-ups"},
        {Kind::Dives, 5, "Earn {0} dive boosts"}, {Kind::Burn, 15, "Burn {0} things with fire breath"},
        {Kind::Race, 1, "Finish {0} ring race"},  {Kind::RaceGold, 1, "Beat a gold race time"},
        {Kind::Camp, 1, "Clear {0} enemy camp"}};
    return challenges;
}

std::vector<OpenWorldDailyChallenges::Challenge> OpenWorldDailyChallenges::Pick(std::span<const Challenge> from,
                                                                                DateTime date) {
    // The date is the seed, so the picks need not be stored. They also depend on the order of the
    // pool: moving, adding or removing rows can change the picks of a day already under way.
    SeededRandom random(ParseInt(date.DayKey()).value_or(0));
    std::vector<Challenge> left(from.begin(), from.end());
    std::vector<Challenge> picked;
    while (picked.size() < kSlots && !left.empty()) {
        const auto drawn = left.begin() + random.Below(static_cast<int>(left.size()));
        const bool repeats = std::ranges::count(picked, drawn->kind, &Challenge::kind) > 0;
        if (!repeats || left.size() == 1) picked.push_back(*drawn);
        // A drawn row goes whether it was picked or not, so the loop must end. In the default pool
        // only the two coin rows share a kind, so four draws are enough.
        left.erase(drawn);
    }
    return picked;
}

std::string OpenWorldDailyChallenges::DayKeyFor(DateTime date) { return "OW_Daily_" + date.DayKey(); }

// Goes by the clock at the time of the call, whereas Progress keeps to the day on which the visit
// began. After midnight the two can differ.
int OpenWorldDailyChallenges::ProgressToday(int slot) {
    return Preferences::GetInt(ProgressKey(DayKeyFor(Clock::Now()), slot));
}

bool OpenWorldDailyChallenges::DoneToday(int slot) {
    return Preferences::GetFlag(DoneKey(DayKeyFor(Clock::Now()), slot));
}

std::string OpenWorldDailyChallenges::Describe(const Challenge& challenge) {
    return Format(challenge.text, challenge.target);
}

int OpenWorldDailyChallenges::Streak() { return StreakOn(Clock::Now()); }

int OpenWorldDailyChallenges::RecordStreak(DateTime date) {
    // A second call for the same day changes nothing, so a day cannot count twice.
    if (Preferences::GetString(StreakDayKey) == date.DayKey()) return Preferences::GetInt(StreakKey, 1);
    // Must be read before the new day is stored, because StreakOn looks at the old one. A streak
    // of 4 that ended yesterday becomes 5; after a missed day it starts at 1.
    const int streak = SaturatingAdd(StreakOn(date), 1);
    Preferences::SetInt(StreakKey, streak);
    // Saving is left to the caller; for a finished challenge, OnUpdate does it.
    Preferences::StoreString(StreakDayKey, date.DayKey());
    return streak;
}

int OpenWorldDailyChallenges::Progress(int slot) const { return Preferences::GetInt(ProgressKey(dayKey, slot)); }

bool OpenWorldDailyChallenges::Done(int slot) const { return Preferences::GetFlag(DoneKey(dayKey, slot)); }

// The sources start from different values: eggs include those found on earlier visits, for
// example. Only differences between two readings mean progress.
int OpenWorldDailyChallenges::Counter(Kind kind) const {
    const Activities& a = activities;
    switch (kind) {
        case Kind::Coins: return Coin::PickedUp();
        case Kind::Eggs: return a.collectibles ? a.collectibles->EggsFound() : 0;
        case Kind::Items: return a.items ? a.items->ItemsCollected() : 0;
        case Kind::Dives: return a.flight ? a.flight->DiveBoostsEarned() : 0;
        case Kind::Burn: return a.burnables ? a.burnables->TotalBurned() : 0;
        case Kind::Race: return a.races ? a.races->RacesFinished() : 0;
        case Kind::RaceGold: return a.races ? a.races->GoldsThisSession() : 0;
        case Kind::Camp: return a.camps ? a.camps->ClearsThisSession : 0;
    }
    return 0;
}

Routine OpenWorldDailyChallenges::Begin() {
    // Fixed once, so that keys, picks and streak stay with one day even when the visit runs past
    // midnight.
    day = Clock::Today();
    dayKey = DayKeyFor(day);
    today = Pick(pool.size() < kSlots ? DefaultPool() : pool, day);
    // The collectibles count the eggs of earlier visits a frame after they start. A baseline taken
    // before that would turn them all into fresh progress.
    co_await WaitFrames(kStartUpFrames);

    activities = Activities::Running();
    line.Create("Daily UI", kLineOffset);
    // Needs the activities: without them their counts read 0, and the first update would take the
    // full counts as gains.
    gains.Start(*this);
    // Set only now, since OnUpdate must not touch the gains or the line before they are ready.
    countersReady = true;
    ShowLine(kOpeningLineSeconds);
}

void OpenWorldDailyChallenges::OnUpdate() {
    if (!countersReady) return;
    bool changed = false;
    for (const Kind kind : kKinds) {
        // Every kind is read each frame, even one that no challenge asks for, so its baseline
        // stays current.
        if (const int gain = gains.Take(*this, kind)) changed |= Advance(kind, gain);
    }
    // One save covers everything that changed in the frame, including flags and streak set further
    // down.
    if (changed) {
        Preferences::Save();
        ShowLine(kProgressLineSeconds);
    }
    line.Update();
}

// The whole gain goes to each open challenge of the kind; it is not shared out among them.
bool OpenWorldDailyChallenges::Advance(Kind kind, int gain) {
    bool advanced = false;
    for (int slot = 0; slot < std::ssize(today); ++slot) {
        if (today[slot].kind != kind || Done(slot)) continue;
        // Capped at the target, so the equality test below is enough: 38 of 40 with a gain of 5
        // becomes 40 and completes.
        const int progress = std::min(SaturatingAdd(Progress(slot), gain), today[slot].target);
        Preferences::SetInt(ProgressKey(dayKey, slot), progress);
        if (progress == today[slot].target) Complete(slot);
        advanced = true;
    }
    return advanced;
}

void OpenWorldDailyChallenges::Complete(int slot) {
    const Wallet::Transaction together;
    // Must come before PayAllDoneBonus, which reads this flag along with the other two.
    Preferences::SetFlag(DoneKey(dayKey, slot), true);
    Wallet::Pay(CoinsPerChallenge, GemsPerChallenge);
    DragonPass::AddXp(kChallengeXp, "Daily challenge");
    OfferDoubleReward();
    // When the bonus is due, its text takes the place of the single message; the challenge itself
    // has been paid all the same.
    const std::string message =
        PayAllDoneBonus().value_or(Loc::T(Format("Daily challenge done: {0}!  +{1} coins +{2} gems",
                                                 Describe(today[slot]), CoinsPerChallenge, GemsPerChallenge)));
    OpenWorldSfx::Play(OpenWorldSfx::Sound::DailyDone);
    OpenWorldMap::Announce(message, kBannerSeconds);
}

std::optional<std::string> OpenWorldDailyChallenges::PayAllDoneBonus() const {
    const std::string paidKey = dayKey + "_bonus";
    // The paid flag belongs to the day, so the bonus is paid once for each day.
    if (!Done(0) || !Done(1) || !Done(2) || Preferences::GetFlag(paidKey)) return std::nullopt;
    Preferences::SetFlag(paidKey, true);
    Wallet::Pay(0, AllDoneBonusGems);
    DragonPass::AddXp(kAllDoneXp, "All daily challenges");
    const int streak = RecordStreak(day);
    // A streak of 9 pays for 7 days, 21 gems on top of the 10, while the message still names 9
    // days.
    const int streakGems = Clamp(streak, 0, kMostStreakDaysPaid) * StreakGemsPerDay;
    Wallet::Pay(0, streakGems);
    return Loc::T(Format("All daily challenges done!  +{0} gems.  {1}-day streak: +{2} more gems", AllDoneBonusGems,
                         streak, streakGems));
}

void OpenWorldDailyChallenges::ShowLine(float seconds) {
    std::vector<std::string> parts;
    for (int slot = 0; slot < std::ssize(today); ++slot) {
        // Each challenge is translated on its own, since the line that joins them is no text of its own.
        const std::string text = Describe(today[slot]);
        parts.push_back(Loc::T(Done(slot) ? Format("{0} (done)", text)
                                          : Format("{0} {1}/{2}", text, Progress(slot), today[slot].target)));
    }
    // Uses the day of the visit, not the clock, to agree with the challenges shown beside it.
    const int streak = StreakOn(day);
    const std::string heading = Loc::T(streak > 0 ? Format("Daily (streak {0}):", streak) : "Daily:");
    line.Show(heading + " " + Join(parts, "   |   "), seconds);
}

}  // namespace vandrel
