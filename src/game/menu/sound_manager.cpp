/*
 * Plays short sounds and one music track, and keeps the player's switches for both in the
 * preferences. A switch mutes its sources, so sounds are still started and counted while they are
 * off. OnStart applies the stored switches, and later changes take the same path through
 * SetSwitch.
 */
#include "game/menu/sound_manager.h"

#include "engine/device/preferences.h"

namespace vandrel::Quillon {
namespace {

/// A copy no longer counts once this share of it has played.
constexpr float kCountedShare = 0.7f;

// A switch that was never saved counts as on.
bool IsOff(std::string_view key) { return Preferences::GetInt(key, 1) == 0; }

void SetSwitch(std::string_view key, bool on, const Signal<bool>& changed) {
    // Has to be read before the new value is written. Setting the same position again emits
    // nothing, so OnStart stays silent.
    const bool wasOn = !IsOff(key);
    Preferences::SetFlag(key, on);
    if (on != wasOn) changed.Emit(on);
}

}  // namespace

void SoundManager::Play(Sound SoundManager::*sound) {
    if (SoundManager* manager = Instance()) manager->PlaySound(manager->*sound);
}

// The signal is created on first use and belongs to no manager, so listeners can connect before
// one exists.
Signal<bool>& SoundManager::MusicStatusChanged() {
    static Signal<bool> signal;
    return signal;
}

Signal<bool>& SoundManager::SoundStatusChanged() {
    static Signal<bool> signal;
    return signal;
}

bool SoundManager::IsMusicOff() { return IsOff(kMusicKey); }

bool SoundManager::IsSoundOff() { return IsOff(kSoundKey); }

void SoundManager::OnStart() {
    SetMusicOn(!IsMusicOff());
    SetSoundOn(!IsSoundOff());
}

void SoundManager::PlaySound(Sound& sound, bool special, float volumeScale, bool autoScaleVolume) {
    Run(CRPlaySound(&sound, special, volumeScale, autoScaleVolume));
}

// Holds one of the sound's slots for part of the clip. At full scale the third copy plays at 1/3
// of the volume, and a clip of 2 seconds frees its slot after 1.4. Copies beyond the limit are
// dropped, not queued.
Routine SoundManager::CRPlaySound(Sound* sound, bool special, float volumeScale, bool autoScaleVolume) {
    if (!sound->clip || sound->simultaneousPlayCount >= maxSimultaneousSounds) co_return;
    const int copies = ++sound->simultaneousPlayCount;
    AudioSource& source = special && specialSfxSource ? *specialSfxSource : *sfxSource;
    source.PlayOneShot(sound->clip, autoScaleVolume ? volumeScale / copies : volumeScale);
    co_await WaitSeconds(sound->clip->Seconds() * kCountedShare);
    --sound->simultaneousPlayCount;
}

void SoundManager::SetMusicOn(bool on) {
    bgmSource->muted = !on;
    SetSwitch(kMusicKey, on, MusicStatusChanged());
}

void SoundManager::SetSoundOn(bool on) {
    sfxSource->muted = !on;
    if (specialSfxSource) specialSfxSource->muted = !on;
    SetSwitch(kSoundKey, on, SoundStatusChanged());
}

void SoundManager::ToggleMusic() {
    // Being off now means the new position is on.
    const bool on = IsMusicOff();
    SetMusicOn(on);
    if (on) {
        ResumeMusic();
    } else {
        PauseMusic();
    }
}

void SoundManager::PlayMusic(const Sound& music, bool loop) {
    bgmSource->clip = music.clip;
    bgmSource->loop = loop;
    // Clears a pause that the previous track may have left on the source.
    bgmSource->SetPaused(false);
    bgmSource->Play();
    musicState = PlayingState::Playing;
}

void SoundManager::PauseMusic() {
    if (musicState != PlayingState::Playing) return;
    bgmSource->SetPaused(true);
    musicState = PlayingState::Paused;
}

void SoundManager::ResumeMusic() {
    if (musicState != PlayingState::Paused) return;
    bgmSource->SetPaused(false);
    musicState = PlayingState::Playing;
}

void SoundManager::StopMusic() {
    bgmSource->Stop();
    musicState = PlayingState::Stopped;
}

}  // namespace vandrel::Quillon
