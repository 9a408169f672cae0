#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vandrel {

struct Channel;

/// Mono sound, held in memory or made as it plays.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    /// When set, the clip is endless and this fills its samples, on the audio thread.
    std::function<void(std::span<float>)> stream;

    float Seconds() const { return static_cast<float>(samples.size()) / sampleRate; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Named volumes in decibels. A source lists the ones that apply to it.
class AudioMixer {
public:
    explicit AudioMixer(std::vector<std::string> parameters);

    /// False when there is no such parameter.
    bool SetDecibels(const std::string& parameter, float decibels);
    std::optional<float> Decibels(const std::string& parameter) const;

private:
    std::map<std::string, float> levels;
};

struct AudioRoute {
    std::shared_ptr<AudioMixer> mixer;
    std::vector<std::string> parameters;
};

/// Plays clips. Its fields are read live. It keeps time without a sound device too, and ignores the time scale.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool muted = false;
    bool ignoreListenerPause = false;
    bool bypassReverb = false;
    /// 0 is heard everywhere alike; 1 is panned, and fades between the two distances (metres).
    float spatialBlend = 0;
    float minDistance = 10;
    float maxDistance = 200;
    AudioRoute route;

    /// Starts `clip` from its beginning.
    void Play(float delaySeconds = 0);
    /// Plays over whatever is playing, at the source's present pitch.
    void PlayOneShot(AudioClipPtr sound, float volumeScale = 1);
    void Stop();
    void SetPaused(bool paused);
    /// One-shots count; a paused source does not play.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;
    void OnSuspend(bool isSuspended) override;

    /// Hands the fields to the mixer.
    const std::shared_ptr<Channel>& Publish();
    Vec2 StereoGain() const;

    Transient<std::shared_ptr<Channel>> channel;
    bool paused = false;
    bool suspended = false;
};

/// The ears; usually on the main camera. Without one, every source is heard as if it were near.
class AudioListener : public Component {
private:
    void OnLateUpdate() override;
    void OnDisable() override;
};

/// Adds an echo while the listener is near: in full within `minDistance`, none beyond `maxDistance`.
class ReverbZone : public Component {
public:
    float minDistance = 10;
    float maxDistance = 15;
    float decaySeconds = 2;
    float wetness = 0.35f;
};

namespace Audio {

inline constexpr int kOutputRate = 44100;

bool IsPaused();
void SetPaused(bool paused);

/// Starts the sound device; where there is none, it warns and the game stays silent. Runtime calls these two.
void OpenDevice();
void CloseDevice();
/// Mixes the next stretch of sound as the device would: left and right in turn. From the first call on, sounds advance
/// by what is rendered and no longer with the frames.
void Render(std::span<float> stereo);

}  // namespace Audio
}  // namespace vandrel
