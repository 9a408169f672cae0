#pragma once

#include "engine/audio/audio.h"
#include "game/core/singleton.h"

namespace vandrel::Quillon {

struct Sound {
    AudioClipPtr clip;
    /// Copies playing now.
    int simultaneousPlayCount = 0;
};

/// The menus' sounds and music, and the player's switches for both.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    enum class PlayingState { Playing, Paused, Stopped };

    static constexpr std::string_view kMusicKey = "MusicPreference";
    static constexpr std::string_view kSoundKey = "SoundPreference";

    /// The usual way to play one, silent without a manager: `SoundManager::Play(&SoundManager::coin)`.
    static void Play(Sound SoundManager::*sound);

    /// With the switch's new position.
    static Signal<bool>& MusicStatusChanged();
    static Signal<bool>& SoundStatusChanged();
    static bool IsMusicOff();
    static bool IsSoundOff();

    /// The most copies of one sound that play at once.
    int maxSimultaneousSounds = 7;
    Sound background, button, lockedButtonSound, backButtonSound, rewardSound, CheckPointSound, coin, gameOver, tick,
        rewarded, unlock;
    Ref<AudioSource> bgmSource, sfxSource;
    /// Optional.
    Ref<AudioSource> specialSfxSource;

    /// `sound` is one of this manager's. With `autoScaleVolume`, the n-th copy plays at 1/n of the volume.
    void PlaySound(Sound& sound, bool special = false, float volumeScale = 1, bool autoScaleVolume = true);

    void SetMusicOn(bool on);
    void SetSoundOn(bool on);
    void ToggleMusic();
    void ToggleSound() { SetSoundOn(IsSoundOff()); }

    PlayingState MusicState() const { return musicState; }
    void PlayMusic(const Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();

private:
    void OnStart() override;
    Routine CRPlaySound(Sound* sound, bool special, float volumeScale, bool autoScaleVolume);

    PlayingState musicState = PlayingState::Stopped;
};

}  // namespace vandrel::Quillon
