/*
 * Plays the game's sounds through one shared component, which the static calls create when there
 * is none. One-shots share a source, while rain and wind loop from waking on and are heard only as
 * each frame moves their volumes towards a target. The same update counts down pending thunder and
 * times wingbeats by the player's measured speed. Volumes are read anew for each use, so a changed
 * setting needs no notice.
 */
#include "game/core/game_audio.h"

#include "engine/device/preferences.h"
#include "game/core/audio_clips.h"
#include "game/core/game_manager.h"
#include "game/core/open_world_placement.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

constexpr float kStingerVolume = 0.8f;
constexpr float kQuietestStingerMusic = 0.2f;
constexpr float kRainVolume = 0.55f;
constexpr float kWindVolume = 0.6f;
/// Volume per real second.
constexpr float kRainFade = 0.5f;
constexpr float kWindFade = 0.8f;

// Metres per second.
constexpr Range kWindSpeeds{8, 45};
// Faster than this counts as a jump, not flight: at 60 frames per second it is 2.5 metres in a
// frame.
constexpr float kTeleportSpeed = 150;
constexpr float kDiveSpeed = 2;
constexpr float kFastFlapSpeed = 30;

constexpr Range kWindPitch{0.8f, 1.3f};
constexpr float kFastFlapSeconds = 0.6f;
constexpr float kSlowFlapSeconds = 0.85f;

Ref<GameAudio> instance;
int plays = 0;

// The clips are synthesized on the first call, which bears the whole cost, and are kept for the
// rest of the run.
const AudioClips& Clips() {
    static const AudioClips clips = AudioClips::Make();
    return clips;
}

const AudioClipPtr& ClipOf(GameAudio::Cue cue) {
    if (cue == GameAudio::Cue::Chapter) return Clips().cueChapter;
    return cue == GameAudio::Cue::Victory ? Clips().cueVictory : Clips().cueDefeat;
}

}  // namespace

GameAudio* GameAudio::Instance() { return instance; }
int GameAudio::Plays() { return plays; }

GameAudio& GameAudio::Ensure() {
    if (!instance) instance = Object::Create("Game Audio (code)").Add<GameAudio>();
    return *instance;
}

GameAudio::Levels GameAudio::Volumes() {
    // Stored volumes are kept as they were given, and a damaged file may give anything.
    if (const GameManager* manager = GameManager::Instance()) {
        const auto live = manager->LiveVolumes();
        return {Clamp01(live.master) * Clamp01(live.sfx), Clamp01(live.master) * Clamp01(live.music)};
    }
    return {Clamp01(Preferences::GetFloat("SoundVol", 1)), Clamp01(Preferences::GetFloat("MusicVol", 1))};
}

void GameAudio::Click() { Ensure().Play(Clips().click, 0.5f, 1); }

void GameAudio::Hit(bool big) {
    Ensure().Play(big ? Clips().bigHit : Clips().hit, big ? 0.9f : 0.6f, Random().Between(0.9f, 1.1f));
}

void GameAudio::Stinger(Cue cue) {
    GameAudio& audio = Ensure();
    if (!audio.oneShots) return;
    const AudioClipPtr& clip = ClipOf(cue);
    // Play leaves its random pitch on this shared source, and a cue has to sound in tune.
    audio.oneShots->pitch = 1;
    // The floor keeps a stinger audible with the music turned off: 0.8 * 0.2 gives 0.16.
    audio.oneShots->PlayOneShot(clip, kStingerVolume * std::max(Volumes().music, kQuietestStingerMusic));
    audio.cueTimer = clip->Seconds();
}

// A negative delay means that none is pending. A second call replaces a clap still waiting, and a
// delay of 0 sounds on the next update in which game time passes.
void GameAudio::Thunder(float delay) { Ensure().pendingThunder = delay; }
void GameAudio::SetRain(bool on) { Ensure().raining = on; }

void GameAudio::Play(const AudioClipPtr& clip, float factor, float pitch) {
    if (!clip || !oneShots) return;
    oneShots->pitch = pitch;
    oneShots->PlayOneShot(clip, Sfx() * factor);
    ++plays;
}

void GameAudio::OnWake() {
    instance = this;
    oneShots = Owner().Add<AudioSource>();
    rainSource = AddLoop(Clips().rain);
    windSource = AddLoop(Clips().wind);
    if (Scenes::Current() != "OpenWorld") return;
    StartMusic();
    AddReverbZones();
}

AudioSource& GameAudio::AddLoop(const AudioClipPtr& clip) {
    AudioSource& source = Owner().Add<AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.volume = 0;
    source.Play();
    return source;
}

void GameAudio::OnUpdate() {
    const Levels levels = Volumes();
    UpdateThunder();
    const float rain = raining ? levels.effects * kRainVolume : 0;
    // Real time lets the fade go on while the game is paused.
    rainSource->volume = MoveTowards(rainSource->volume, rain, kRainFade * Time::RealDelta());
    UpdateFlight(levels.effects);
    if (musicSource) UpdateMusic(levels.music);
}

void GameAudio::UpdateThunder() {
    if (pendingThunder < 0) return;
    pendingThunder -= Time::Delta();
    if (pendingThunder < 0) Play(Clips().thunder, 1, Random().Between(0.8f, 1.1f));
}

/// Gives the player's velocity over this frame; zero across a teleport.
Vec3 GameAudio::TrackPlayer() {
    if (!player || !player->IsActiveAndEnabled()) {
        player = OpenWorldPlacement::FindPlayer();
        // Starting from the new player's own place makes the first velocity 0 instead of a leap
        // from the last one's.
        if (player) lastPos = player->Position();
    }
    if (!player || Time::Delta() <= 0) return {};
    const Vec3 position = player->Position();
    // The last position moves on even across a teleport, so only that one frame reads as standing
    // still.
    const Vec3 velocity = (position - std::exchange(lastPos, position)) / Time::Delta();
    return Length(velocity) < kTeleportSpeed ? velocity : Vec3{};
}

void GameAudio::UpdateFlight(float effectsVolume) {
    const Vec3 velocity = TrackPlayer();
    const float speed = Length(velocity);
    const bool flying = player && player->IsFlying() && Time::Delta() > 0;

    // Halfway, at 26.5 metres per second, the rush is 0.5, which gives a pitch of 1.05 and a
    // volume of 0.3 before the effects setting.
    const float rush = InverseLerp(kWindSpeeds.min, kWindSpeeds.max, speed);
    const float wind = flying ? rush * kWindVolume * effectsVolume : 0;
    windSource->volume = MoveTowards(windSource->volume, wind, kWindFade * Time::RealDelta());
    windSource->pitch = kWindPitch.At(rush);

    // Wings rest on the ground, in a pause and in a descent of 2 metres per second or more. The
    // timer stands still meanwhile, so the beat resumes where it stopped.
    if (!flying || velocity.y <= -kDiveSpeed) return;
    flapTimer -= Time::Delta();
    if (flapTimer > 0) return;
    flapTimer = speed > kFastFlapSpeed ? kFastFlapSeconds : kSlowFlapSeconds;
    Play(Clips().wing, 0.45f, Random().Between(0.85f, 1.05f));
}

}  // namespace vandrel
