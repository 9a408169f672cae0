#pragma once

#include <array>

#include "engine/audio/audio.h"

namespace vandrel {

/// Plays the game's named cues, each one of ten clips at its own pitch and volume.
class OpenWorldSfx : public Component {
public:
    enum class Sound {
        Egg,
        Secret,
        Item,
        Key,
        ChestOpen,
        Locked,
        Ring,
        RaceStart,
        RaceFinish,
        CountdownTick,
        CampCleared,
        BossRoar,
        BossDefeated,
        Burn,
        RegionDiscovered,
        DailyDone,
        WaveStart,
        GameOver,
        Hatch,
    };

    /// Silent in a scene without the component, but Played still hears of it.
    static void Play(Sound cue);
    /// Every cue, for haptics and stingers.
    static Signal<Sound>& Played();

    /// A missing clip silences the cues that use it.
    AudioClipPtr select, back, tick, coin, magic, explosion, fireThrow, fireShake, roar, wings;

    void OnWake() override;

private:
    void PlayInternal(Sound cue);
    void PlayExtra(const AudioClipPtr& clip, float pitch, float volume);

    static inline Ref<OpenWorldSfx> instance;
    std::array<Ref<AudioSource>, 6> sources;
    std::size_t next = 0;
};

}  // namespace vandrel
