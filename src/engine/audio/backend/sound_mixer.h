#pragma once

#include <mutex>

#include "engine/audio/audio.h"
#include "engine/audio/backend/reverb.h"

namespace vandrel {

/// What a source tells the mixer. Once the source has made one, only the mixer touches it, under its lock.
struct Channel {
    Vec2 gain{};
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool echoes = true;
};

/// One sound being played on a channel.
struct Voice {
    std::shared_ptr<const Channel> channel;
    AudioClipPtr clip;
    /// A one-shot keeps its pitch and never loops; the source's own clip follows the channel.
    std::optional<float> oneShotPitch;
    float volume = 1;
    double delaySeconds = 0;

    /// In the clip's samples, or in `streamed`.
    double position = 0;
    std::vector<float> streamed;
    /// The gain at the end of the last block, from which the next one glides.
    std::optional<Vec2> gain;
    bool fadingOut = false;
    bool finished = false;
};

/// Sums the voices. The main thread starts and steers them, and whichever thread calls Render advances them.
class SoundMixer {
public:
    static SoundMixer& Get();

    void Start(Voice voice);
    void Stop(const Channel& channel, bool oneShotsToo);
    void Steer(Channel& channel, const Channel& values);
    bool IsSounding(const Channel& channel);
    void SetReverb(float wetness, float decaySeconds);
    /// Lets time pass for a channel's voices, unless rendering keeps the time.
    void PassTime(const Channel& channel, float seconds);

    void SetRendered(bool isRendered);
    void Render(std::span<float> stereo);

private:
    void RenderBlock(std::span<float> stereo);

    std::mutex mutex;
    std::vector<Voice> voices;
    bool rendered = false;
    std::optional<Reverb> reverb;
    float wetness = 0;
    float heardWetness = 0;
};

}  // namespace vandrel
