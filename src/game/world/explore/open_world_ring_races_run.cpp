/*
 * Runs a race from the crossing of a start ring to its result. While active is empty, each frame
 * tests the start rings; once it holds a course's index, UpdateRace follows that course. A race
 * ends with its last ring, at the time limit or by landing, and each way leads through EndRace,
 * which clears active and leaves a message on the HUD. Stored flags guard the rewards, so an
 * ordinary course pays each of them once and the weekly course once a week.
 */
#include "engine/math/format.h"
#include "game/core/best_time.h"
#include "game/core/loc.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/progress/world_flags.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/explore/open_world_ring_races.h"

namespace vandrel {
namespace {

using Sound = OpenWorldSfx::Sound;

// Being on the ground does not end a race in its first two seconds, so one begun at take-off can
// get under way.
constexpr float kLandingGrace = 2;
constexpr float kMessageSeconds = 4;

/// Sets a flag, and says whether it was unset before.
bool IsFirstTime(const std::string& key) {
    // Asking also uses up the first time, so this may be called only when everything else needed
    // for the reward is met.
    if (Preferences::GetFlag(key)) return false;
    Preferences::StoreFlag(key);
    return true;
}

/// What a finish says beside its time: a new best, and the coins that a first one pays. Which pieces a result holds
/// varies, so each is translated alone.
std::string SettleTime(float seconds, const std::string& bestKey, const std::string& doneKey, int coins) {
    std::string text;
    // The record is kept at every finish, while the coins depend on the flag alone. A first finish
    // pays however slow it was within the limit.
    if (RecordBestTime(bestKey, seconds) == TimeRecord::Better) text += "  " + Loc::T("NEW BEST!");
    if (IsFirstTime(doneKey)) {
        Wallet::Pay(coins);
        text += "  " + Loc::PlusCoins(coins);
    }
    return text;
}

}  // namespace

void OpenWorldRingRaces::OnUpdate() {
    if (courses.empty()) return;
    // The player is looked up again whenever the known one is gone or switched off.
    if (!player || !player->IsActiveAndEnabled()) {
        player = OpenWorldPlacement::FindPlayer();
        if (!player) return;
    }
    if (active) {
        UpdateRace();
    } else {
        // The test of active ends the loop at the first ring crossed, so overlapping start rings
        // begin only one race.
        for (int i = 0; i < CourseCount() && !active; ++i) {
            if (courses[i].start.IsCrossedBy(*player)) StartRace(i);
        }
    }
    UpdateHud();
}

void OpenWorldRingRaces::StartRace(int course) {
    active = course;
    nextRing = 0;
    raceTime = 0;
    // The other courses vanish as a whole, so their start rings do not distract during the race.
    for (int i = 0; i < CourseCount(); ++i) courses[i].root->SetActive(i == course);
    OpenWorldSfx::Play(Sound::RaceStart);
    RecolourRings();
}

void OpenWorldRingRaces::UpdateRace() {
    const Course& course = courses[*active];
    raceTime += Time::Delta();
    // The ring is tested before the limit, so a last ring crossed in the very frame in which time
    // runs out still counts.
    if (course.rings[nextRing].IsCrossedBy(*player)) {
        OpenWorldSfx::Play(Sound::Ring);
        // The index moves on before it is compared. With 8 rings, crossing the one at index 7
        // makes it 8, which finishes the race.
        ++nextRing < std::ssize(course.rings) ? RecolourRings() : Finish();
    } else if (raceTime > course.timeLimit) {
        EndRace("Too slow! Try again");
    } else if (!player->IsFlying() && player->Motion().grounded && raceTime > kLandingGrace) {
        EndRace("Race cancelled: you landed");
    }
}

void OpenWorldRingRaces::RecolourRings() const {
    const Course& course = courses[*active];
    course.start.Hide();
    for (int i = 0; i < std::ssize(course.rings); ++i) {
        const Ring& ring = course.rings[i];
        // With nextRing at 2 and three shown ahead, ring 2 is highlighted, 3 to 5 have the
        // upcoming colour and the rest are hidden.
        if (i == nextRing) {
            ring.Show(nextColor, ringWidth * highlightWidthMultiplier);
        } else if (i > nextRing && i <= nextRing + showRingsAhead) {
            ring.Show(upcomingColor, ringWidth);
        } else {
            ring.Hide();
        }
    }
}

void OpenWorldRingRaces::Finish() {
    const Wallet::Transaction together;
    const Course& course = courses[*active];
    ++racesFinished;
    if (raceTime <= course.goldTime) ++goldsThisSession;
    // Settling reads the course from active, so it must come before EndRace clears it.
    std::string message = course.weekly ? SettleWeekly() : SettleOrdinary();
    OpenWorldSfx::Play(Sound::RaceFinish);
    EndRace(std::move(message));
}

std::string OpenWorldRingRaces::SettleOrdinary() const {
    const auto key = [this](std::string_view prefix) { return WorldFlags::Numbered(prefix, *active); };
    std::string message =
        Loc::T(Format("Finished! {0}", MinutesAndSeconds(raceTime, 1))) +
        SettleTime(raceTime, key(WorldFlags::kCourseBest), key(WorldFlags::kRaceDone), firstFinishCoins);
    // The time is tested first, or a slow finish would set the gold flag and lose the gems for
    // good.
    if (raceTime <= courses[*active].goldTime && IsFirstTime(key(WorldFlags::kRaceGold))) {
        Wallet::Pay(0, goldGems);
        message += "  " + Loc::T(Format("GOLD! +{0} gems", goldGems));
    }
    return message;
}

std::string OpenWorldRingRaces::SettleWeekly() const {
    const float goldTime = courses[*active].goldTime;
    std::string message = Loc::T(Format("Weekly race finished! {0}", MinutesAndSeconds(raceTime, 1))) +
                          SettleTime(raceTime, WeeklyKey("Best"), WeeklyKey("Done"), weeklyFinishCoins);
    // A time equal to the gold time wins it. A second gold in the same week reaches neither branch
    // and adds nothing to the message.
    if (raceTime > goldTime) {
        message += "  " + Loc::T(Format("(gold is {0})", MinutesAndSeconds(goldTime, 1)));
    } else if (IsFirstTime(WeeklyKey("Gold"))) {
        Wallet::Pay(0, weeklyGoldGems);
        DragonPass::AddXp(weeklyPassXp, "Weekly event");
        message += "  " + Loc::T(Format("WEEKLY GOLD! +{0} gems", weeklyGoldGems));
    }
    return message;
}

void OpenWorldRingRaces::EndRace(std::string message) {
    active.reset();
    ShowIdle();
    OpenWorldHud::SetLine(raceText, std::move(message));
    // UpdateHud still runs in this frame, and without the timer it would blank the message at
    // once.
    messageTimer = kMessageSeconds;
}

void OpenWorldRingRaces::UpdateHud() {
    messageTimer -= Time::Delta();
    // A race started while a message still shows has its clock running, but its own line appears
    // only when the message's 4 seconds are over.
    if (messageTimer > 0) return;
    if (!active) return OpenWorldHud::SetLine(raceText, "");
    const Course& course = courses[*active];
    // The time left is rounded up, so 0.2 seconds still read as 1.
    OpenWorldHud::SetLine(raceText,
                          Format("Ring {0}/{1}   {2}   (gold {3}, {4}s left)", nextRing + 1, course.rings.size(),
                                 MinutesAndSeconds(raceTime, 1), MinutesAndSeconds(course.goldTime, 1),
                                 CeilToInt(course.timeLimit - raceTime)));
}

}  // namespace vandrel
