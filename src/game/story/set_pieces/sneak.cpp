/*
 * Runs a stretch where the player must reach a target without coming into a sentry's sight.
 * Sentries and their drawn circles wait in track.temp; the first sighting swaps them all for
 * raiders, and from then on only beating the raiders ends the step. Arriving unseen pays a bonus
 * if one is due.
 */
#include "game/core/wallet.h"
#include "game/dragon/ring_pulse.h"
#include "game/progress/story_progress.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr const char* kSentryName = "Frost Sentry";
constexpr float kSentryScale = 1.1f;
constexpr Color kSentryTint{0.7f, 0.85f, 1.2f};
constexpr Color kSightColor{1, 0.3f, 0.25f, 0.6f};
constexpr int kUnseenGems = 5;

// Metres.
constexpr float kEyeHeight = 3;
constexpr float kCircleHeight = 1.5f;
constexpr float kAggroRange = 250;

}  // namespace

void OpenWorldStory::SpawnSentry(Track& track, Vec3 at) {
    Object* sentry = SpawnGuest(enemyTemplate, kSentryName, at, kSentryScale, kSentryTint);
    if (!sentry) return;
    Object& circle = Owner().CreateChild("Sentry Sight");
    circle.SetPose(sentry->Position() + kUp * kCircleHeight, LyingFlat());
    LineRenderer& line = AddLine(circle, kSightColor, 1.2f);
    line.points = CirclePoints(48, kSightRadius);
    // The points are relative to the circle's own pose, so they ring the spot where the sentry
    // stood when it was spawned.
    line.worldSpace = false;
    line.loop = true;
    track.temp.insert(track.temp.end(), {sentry, circle});
}

bool OpenWorldStory::RunSneak(Track& track) {
    if (track.alarm) {
        AggroEnemies(track, kAggroRange);
        return TallyIfBeaten(track);
    }

    std::vector<Vec3> sentries;
    for (const Object* object : track.temp) {
        // The name tells the sentries from the circles kept in the same list.
        if (object && object->Name() == kSentryName) sentries.push_back(object->Position());
    }
    const auto seesHer = [this](Vec3 sentry) { return PlayerDistance(sentry + kUp * kEyeHeight) < kSightRadius; };
    // Sight is tested before arrival, so reaching the target in view of a sentry still raises the
    // alarm.
    if (std::ranges::any_of(sentries, seesHer)) {
        RaiseAlarm(track, sentries);
        return false;
    }
    if (!PlayerWithin(*track.target, kArrivalRadius)) return false;
    dialogue.Say("Ashka: Not one of them saw me. Kael would have laughed.");
    if (StoryProgress::UnseenBonusDue()) {
        // Lives to the end of the block, so it spans both the record and the payment.
        const Wallet::Transaction together;
        StoryProgress::RecordUnseenBonusPaid();
        Wallet::Pay(0, kUnseenGems);
        // The 5 is written out here and must follow kUnseenGems.
        Announce("Unseen! +5 gems");
    }
    return true;
}

void OpenWorldStory::RaiseAlarm(Track& track, const std::vector<Vec3>& sentries) {
    track.alarm = true;
    // Empties the list as the old objects are destroyed, so later runs don't meet them. The caller
    // copied the sentries' positions beforehand, which is what the raiders below are placed by.
    for (Object* object : std::exchange(track.temp, {})) {
        if (object) object->Destroy();
    }
    for (const Vec3& post : sentries) SpawnRaiders(track, post, 1);
    dialogue.Say("Ashka: They've seen me! So much for the quiet way.");
    Announce("Spotted! The sentries attack!");
    OpenWorldSfx::Play(OpenWorldSfx::Sound::BossRoar);
}

}  // namespace vandrel
