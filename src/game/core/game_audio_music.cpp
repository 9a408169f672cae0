// The half of GameAudio that only the open world has: its music and its echoes.
#include "engine/math/strings.h"
#include "game/core/enemies.h"
#include "game/core/game_audio.h"
#include "game/core/generated_music.h"
#include "game/core/open_world_placement.h"

namespace vandrel {
namespace {

// Applied on top of the player's volume, so full volume gives a master of 0.55, or 0.275 while a
// story is told.
constexpr float kMusicGain = 0.55f;
constexpr float kCombatDrums = 0.4f;
constexpr float kEnemyScanSeconds = 1;
constexpr float kEnemyRange = 70;
constexpr float kDuckUnderStinger = 0.25f;
constexpr float kDuckUnderStory = 0.5f;
// Per second, so the fall from 1 to 0.25 under a stinger takes half a second, and the way back the
// same.
constexpr float kDuckRate = 1.5f;

struct RegionEcho {
    std::string_view region;
    float decaySeconds;
    float wetness;
};
/// Mountains in the Emerald Valley, and a forest in Stonefang.
constexpr RegionEcho kRegionEchoes[] = {{"Scene_03", 1.49f, 0.2f}, {"Scene_05", 1.49f, 0.35f}};

bool CallsForDrums(const Creature& creature) {
    const std::string& name = creature.Name();
    const bool harmless = name.starts_with("Wild Drake") || Contains(name, "(at peace)");
    return !harmless && !creature.IsInDeathState() && IsEnemy(creature);
}

}  // namespace

Signal<MusicMood&>& GameAudio::MoodWanted() {
    static Signal<MusicMood&> signal;
    return signal;
}

// Judged by the drum layer's volume as it fades, not by enemiesNear, so the answer lags behind
// both the start and the end of a fight. False while there is no music.
bool GameAudio::CombatMusic() const { return Music() && Music()->drumVol.Get() > kCombatDrums; }

void GameAudio::StartMusic() {
    *music = std::make_shared<GeneratedMusic>();
    // The lambda keeps its own copy of the shared pointer, so the generator must be in place
    // before the clip is built.
    musicSource = AddLoop(std::make_shared<AudioClip>(AudioClip{
        .name = "Music (generated)",
        .sampleRate = kSoundRate,
        .stream = [generator = *music](std::span<float> buffer) { generator->OnMusic(buffer); },
    }));
}

void GameAudio::AddReverbZones() {
    for (const Terrain* terrain : OpenWorldPlacement::GetTerrains()) {
        const std::string& region = terrain->Owner().Root().Name();
        const auto* echo = std::ranges::find(kRegionEchoes, region, &RegionEcho::region);
        if (echo == std::end(kRegionEchoes)) continue;

        const Vec3 size = terrain->Size();
        Object& place = Owner().CreateChild("Reverb " + region);
        place.SetPosition(terrain->Position() + size / 2.0f);
        ReverbZone& zone = place.Add<ReverbZone>();
        // A terrain of 1000 by 800 gets distances of 280 and 600. The outer one is more than half
        // the longer side, so the zone reaches past the terrain's edges.
        zone.minDistance = 0.35f * std::min(size.x, size.z);
        zone.maxDistance = 0.6f * std::max(size.x, size.z);
        zone.decaySeconds = echo->decaySeconds;
        zone.wetness = echo->wetness;
    }
}

bool GameAudio::IsInCombat() {
    if (!player) return false;
    enemyTimer -= Time::RealDelta();
    // The search through the creatures runs about once a second, and the frames between reuse its
    // answer. The timer starts at 0, so the first call with a player searches at once.
    if (enemyTimer <= 0) {
        enemyTimer = kEnemyScanSeconds;
        enemiesNear = std::ranges::any_of(FindAll<Creature>(), [&](const Creature* creature) {
            return Distance(creature->Position(), player->Position()) < kEnemyRange && CallsForDrums(*creature);
        });
    }
    return enemiesNear;
}

void GameAudio::UpdateMusic(float musicVolume) {
    const float seconds = Time::RealDelta();
    const bool combat = IsInCombat();
    MusicMood mood;
    MoodWanted().Emit(mood);

    GeneratedMusic& layers = **music;
    layers.padVol.Approach(0.55f, 0.2f * seconds);
    // Outside combat the arpeggio and the bells share 0.35 between them: with night at 0.25 their
    // targets are 0.2625 and 0.0875.
    layers.arpVol.Approach(combat ? 0.15f : 0.35f * (1 - mood.night), 0.3f * seconds);
    layers.bellVol.Approach(combat ? 0 : 0.35f * mood.night, 0.3f * seconds);
    layers.drumVol.Approach(combat ? 0.8f : 0, (combat ? 0.8f : 0.25f) * seconds);

    cueTimer = std::max(cueTimer - seconds, 0.0f);
    const float duckTarget = cueTimer > 0 ? kDuckUnderStinger : mood.storyIsTelling ? kDuckUnderStory : 1;
    duck = MoveTowards(duck, duckTarget, kDuckRate * seconds);
    layers.master.Set(musicVolume * kMusicGain * duck);
    // The player's volume and the ducking are already in layers.master; scaling the source as well
    // would apply them twice.
    musicSource->volume = 1;
}

}  // namespace vandrel
