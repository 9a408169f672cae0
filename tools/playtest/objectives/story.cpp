/*
 * Plays the current story step, one frame a call. PursueStory picks the track and waits out the
 * moments when she cannot act; PlayStep then fights raiders within range before it turns to the
 * step's own task. Nothing is remembered between calls: each frame is chosen afresh from the
 * track, the story and the dragon's state, so every path has to end in exactly one pilot frame.
 */
#include "game/story/open_world_story.h"
#include "game/world/explore/open_world_burnables.h"
#include "game/world/story_cinematic.h"
#include "playtest/follow.h"

namespace vandrel {
namespace {

using Kind = StoryData::Kind;

// Metres.
constexpr float kHoverHeight = 7;
constexpr float kEngageRange = 150;
constexpr float kEscortGap = 30;
/// Sentries see a ball, and she passes this far over the top of it.
constexpr float kSneakMargin = 20;
constexpr float kBurnDistance = 16;
/// Landed this close to a hideout, she walks to what is to burn there.
constexpr float kWalkWithin = 60;

void LandAt(Pilot& pilot, Vec3 ground) {
    constexpr float kLandingRadius = 12;
    const Creature& dragon = Pilot::Dragon();
    // The circle is 12 m while she flies and 24 m once she is down. At 18 m she flies on if
    // airborne but stays put if landed, so a small drift does not send her up again.
    const bool there = FlatDistance(dragon.Position(), ground) < (dragon.IsFlying() ? 1 : 2) * kLandingRadius;
    there ? pilot.FrameOfLanding() : pilot.FrameToRest(ground + kUp * kHoverHeight);
}

const Creature* NearestRaider(const StoryTrack& track) {
    return NearestLiving(track.enemies, Pilot::Dragon().Position(), kEngageRange);
}

/// Where the step's living raiders are, which may be far from where they came.
Vec3 Battlefield(const StoryTrack& track) {
    // Takes the first living raider in the list, not the nearest. With none alive it needs
    // `target`, which PlayStep has checked by then.
    const auto living = std::ranges::find_if_not(track.enemies, [](const Creature* raider) { return IsDead(raider); });
    return living != track.enemies.end() ? (*living)->Position() : *track.target;
}

void Sneak(Pilot& pilot, const StoryTrack& track) {
    float height = track.target->y;
    for (const Object* sentry : track.temp) height = std::max(height, sentry->Position().y);
    height += OpenWorldStory::kSightRadius + kSneakMargin;
    const Creature& dragon = Pilot::Dragon();
    // Climbs on the spot until she is within 10 m of the height, and only then heads for the
    // target. On the ground this is skipped, because FrameTowards takes off and a bare Frame does
    // not.
    if (dragon.IsFlying() && dragon.Position().y < height - kSneakMargin / 2) return pilot.Frame({.vertical = 1});
    pilot.FrameTowards(WithY(*track.target, height));
}

void Burn(Pilot& pilot, const OpenWorldStory& story) {
    const OpenWorldBurnables& burnables = *Find<OpenWorldBurnables>();
    const Vec3 hideout = story.PlacePos("forestRaiders");
    Vec3 fuel = kNowhere;
    for (int i = 0; i < burnables.BurnableCount(); ++i) {
        const Vec3 at = burnables.BurnablePosition(i);
        // Measured from the hideout, not from her, so the choice stays the same while she moves.
        // Ties keep the earlier one.
        if (!burnables.IsBurned(i) && !(Distance(fuel, hideout) <= Distance(at, hideout))) fuel = at;
    }
    const Creature& dragon = Pilot::Dragon();
    if (FlatDistance(dragon.Position(), fuel) > kBurnDistance) {
        // LandAt brings her down by the hideout first; from there she walks until the fuel is
        // within 16 m.
        return FlatDistance(dragon.Position(), hideout) < kWalkWithin && !dragon.IsFlying()
                   ? pilot.FrameOnFootTowards(fuel)
                   : LandAt(pilot, hideout);
    }
    dragon.IsFlying() ? pilot.FrameOfLanding() : pilot.FrameAttacking(fuel, Pilot::Attack::FireBreath);
}

void PlayStep(Pilot& pilot, const OpenWorldStory& story, const StoryTrack& track) {
    if (const Creature* raider = NearestRaider(track)) return pilot.FrameAgainst(*raider);
    // Comes before the check of `target`, because Burn takes its place from the story instead.
    if (track.IsAt(Kind::Burn)) return Burn(pilot, story);
    if (!track.target) return pilot.Frame();

    const Vec3 target = *track.target;
    switch (track.Current()->kind) {
        case Kind::Rings: return pilot.FrameTowards(target);
        case Kind::Chase: return pilot.FrameTowards(target, {.clearance = 3});
        case Kind::Stay: return LandAt(pilot, target);
        // After the alarm she goes to the raiders, which brings them within range of the fight
        // above.
        case Kind::Sneak: return track.alarm ? pilot.FrameToRest(Battlefield(track)) : Sneak(pilot, track);
        case Kind::Fight:
        case Kind::Defend: return pilot.FrameToRest(Battlefield(track) + kUp * kHoverHeight * 2.0f);
        case Kind::Escort:
            // Close to the flyer she lets go of the controls for a frame, so as not to run ahead.
            if (track.flyer && Distance(Pilot::Dragon().Position(), target) < kEscortGap) return pilot.Frame();
            return pilot.FrameToRest(Battlefield(track) + kUp * kHoverHeight);
        default: return pilot.FrameToRest(target + kUp * kHoverHeight);
    }
}

}  // namespace

// A side quest that has been started comes before the chapter.
Pursuit PursueStory(Pilot& pilot) {
    const OpenWorldStory* story = OpenWorldStory::Active();
    if (!story) return Pursuit::None;
    const StoryTrack* track = story->SideTrack() ? story->SideTrack() : story->MainTrack();
    // A story that is not over but has no track gets idle frames; None would hand the turn to the
    // rings.
    if (!track && story->IsOver()) return Pursuit::None;
    if (!track || StoryCinematic::Playing() || Pilot::Dragon().IsDead()) {
        pilot.Frame();
    } else {
        PlayStep(pilot, *story, *track);
    }
    return Pursuit::Going;
}

}  // namespace vandrel
