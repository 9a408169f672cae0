/*
 * Runs the defence of a place: waves of raiders come as the player holds it, and the step is
 * complete when the time is up and no raider lives.
 */
#include "engine/math/format.h"
#include "engine/math/random.h"
#include "game/dragon/enemies/air_raider.h"
#include "game/story/open_world_story.h"
#include "game/ui/open_world_sfx.h"

namespace vandrel {
namespace {

constexpr int kWaves = 3;
constexpr float kSkyRaiderHealth = 140;

// Metres.
constexpr float kHoldRadius = 70;
constexpr float kWaveDistance = 60;
constexpr float kSkyRaiderHeight = 45;
constexpr float kAggroRange = 200;

}  // namespace

// Time counts only while the player is within the hold radius. In a step of 90 seconds the waves
// come at 0, 30 and 60.
bool OpenWorldStory::RunDefend(Track& track, const Step& step) {
    if (PlayerWithin(*track.target, kHoldRadius)) {
        track.timer = std::min(track.timer + Time::Delta(), step.seconds);
        while (track.wave < kWaves && track.timer >= step.seconds * track.wave / kWaves) SpawnWave(track, step);
    }
    AggroEnemies(track, kAggroRange);
    // The tally is tried only after the full time, so beating one wave early does not end the
    // defence.
    if (track.timer < step.seconds || !TallyIfBeaten(track)) return false;
    OpenWorldSfx::Play(OpenWorldSfx::Sound::CampCleared);
    return true;
}

void OpenWorldStory::SpawnWave(Track& track, const Step& step) {
    // Counted before anything else, so the first banner reads 1/3 and the caller's loop moves on.
    ++track.wave;
    SpawnRaiders(track, *track.target + OnCircle(Random().Between(0, 360), kWaveDistance), step.count);
    // The last wave brings a sky raider too, which must be listed among the enemies to count as
    // one to beat.
    if (track.wave == kWaves) {
        Creature* skyRaider = AirRaider::Spawn(enemyTemplate, *track.target + kUp * kSkyRaiderHeight,
                                               kSkyRaiderHealth * PlusHealth(), &Owner(), "Sky Raider");
        if (skyRaider) track.enemies.emplace_back(skyRaider);
    }
    Announce(Format("Raiders incoming! Wave {0}/3", track.wave));
}

}  // namespace vandrel
