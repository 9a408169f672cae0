#pragma once

#include <memory>

#include "engine/audio/audio.h"
#include "engine/scene/signal.h"

namespace vandrel {

class Creature;
class GeneratedMusic;

/// What the music follows of the world above it.
struct MusicMood {
    float night = 0;  ///< 0 by day, 1 in full night.
    /// The dialogue bar is showing, or a cinematic plays.
    bool storyIsTelling = false;
};

/// The game's synthesized effects, ambience and music. Every static call makes the component when the scene has none.
class GameAudio : public Component {
public:
    enum class Cue { Chapter, Victory, Defeat };
    struct Levels {
        float effects = 1;
        float music = 1;
    };

    static GameAudio* Instance();
    static GameAudio& Ensure();

    static void Click();
    static void Hit(bool big);
    /// Heard even with the music turned down, and ducks the music while it lasts.
    static void Stinger(Cue cue);
    /// Claps after that much game time, in place of a clap that is still pending.
    static void Thunder(float delay);
    static void SetRain(bool on);

    /// The player's volumes as they stand, saved or not.
    static Levels Volumes();
    /// How many effects have been played.
    static int Plays();
    /// Asked in every frame of music. Whoever knows a part of the mood connects and fills it in.
    static Signal<MusicMood&>& MoodWanted();

    void Play(const AudioClipPtr& clip, float factor, float pitch);
    float Sfx() const { return Volumes().effects; }
    bool CombatMusic() const;
    /// Null outside the open world.
    const GeneratedMusic* Music() const { return music->get(); }

private:
    void OnWake() override;
    void OnUpdate() override;

    AudioSource& AddLoop(const AudioClipPtr& clip);
    void UpdateThunder();
    void UpdateFlight(float effectsVolume);
    Vec3 TrackPlayer();

    void StartMusic();
    void AddReverbZones();
    void UpdateMusic(float musicVolume);
    bool IsInCombat();

    Ref<AudioSource> oneShots;
    Ref<AudioSource> rainSource;
    Ref<AudioSource> windSource;
    bool raining = false;
    /// Seconds; negative for none.
    float pendingThunder = -1;
    float flapTimer = 0;
    Ref<Creature> player;
    Vec3 lastPos{};

    Ref<AudioSource> musicSource;
    /// Shared with the stream, which the audio thread may read a moment longer than this component lives.
    Transient<std::shared_ptr<GeneratedMusic>> music;
    float enemyTimer = 0;
    bool enemiesNear = false;
    float cueTimer = 0;
    float duck = 1;
};

}  // namespace vandrel
