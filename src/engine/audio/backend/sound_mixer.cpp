/*
 * Keeps the list of playing voices and turns it into limited stereo sound. Callers add, steer and
 * stop voices under one mutex; Render takes the same mutex for each block, adds every voice to a
 * dry or an echoing bus, and feeds the latter to the reverb. While nothing renders, PassTime moves
 * the positions instead, so that sounds still end on time. Finished voices leave the list at the
 * end of either path.
 */
#include "engine/audio/backend/sound_mixer.h"

namespace vandrel {
namespace {

/// Changes of gain glide over one block, so that they make no click.
constexpr std::size_t kBlockFrames = 256;
constexpr std::size_t kStreamChunk = 256;
constexpr std::size_t kMaxVoices = 64;
constexpr float kHighestPitch = 8;
/// Louder peaks are rounded off instead of clipped.
constexpr float kLimiterKnee = 0.8f;

/// The clip's samples that pass in a second.
double SpeedOf(const Voice& voice) {
    // A pitch of zero, below zero or NaN gives speed 0, which holds the voice in place. A 22050 Hz
    // clip at pitch 2 passes 44100 samples a second.
    const float pitch = voice.oneShotPitch.value_or(voice.channel->pitch);
    return voice.clip->sampleRate * (pitch > 0 ? std::min(pitch, kHighestPitch) : 0.0);
}

bool Loops(const Voice& voice) { return !voice.oneShotPitch && voice.channel->loop; }

// One step may span several rounds of a short loop, hence fmod: position 250 in a clip of 100
// samples becomes 50. An empty clip finishes even when it loops.
void WrapOrFinish(Voice& voice) {
    const auto length = static_cast<double>(voice.clip->samples.size());
    if (voice.position < length) return;
    if (Loops(voice) && length > 0) {
        voice.position = std::fmod(voice.position, length);
    } else {
        voice.finished = true;
    }
}

float ReadStream(Voice& voice) {
    // The last sample of one chunk is kept as the first of the next.
    if (voice.streamed.empty()) {
        voice.streamed.resize(kStreamChunk + 1);
        voice.clip->stream(voice.streamed);
    }
    for (; voice.position >= kStreamChunk; voice.position -= kStreamChunk) {
        voice.streamed.front() = voice.streamed.back();
        voice.clip->stream(std::span(voice.streamed).subspan(1));
    }
    const auto index = static_cast<std::size_t>(voice.position);
    return Lerp(voice.streamed[index], voice.streamed[index + 1], static_cast<float>(voice.position - index));
}

float ReadClip(Voice& voice) {
    WrapOrFinish(voice);
    if (voice.finished) return 0;
    const std::vector<float>& samples = voice.clip->samples;
    const auto index = static_cast<std::size_t>(voice.position);
    // The last sample of a loop blends into the first, so the seam is smooth; otherwise it blends
    // into silence.
    const float next = index + 1 < samples.size() ? samples[index + 1] : Loops(voice) ? samples.front() : 0;
    return Lerp(samples[index], next, static_cast<float>(voice.position - index));
}

void AddVoice(Voice& voice, std::span<Vec2> bus) {
    const bool silenced = voice.fadingOut || voice.channel->paused;
    const Vec2 target = silenced ? Vec2{} : voice.channel->gain * voice.volume;
    // A new voice has no earlier gain and starts at its target, which keeps the attack of the
    // sound.
    Vec2 gain = voice.gain.value_or(target);
    // A paused voice is still read for one block while it glides to silence. After that its gain
    // is zero and the block is skipped, so its position and delay stand still.
    if (!silenced || gain != Vec2{}) {
        const Vec2 glide = (target - gain) / static_cast<float>(bus.size());
        const double step = SpeedOf(voice) / Audio::kOutputRate;
        for (Vec2& frame : bus) {
            gain += glide;
            if (voice.delaySeconds > 0) {
                voice.delaySeconds -= 1.0 / Audio::kOutputRate;
                continue;
            }
            frame += gain * (voice.clip->stream ? ReadStream(voice) : ReadClip(voice));
            voice.position += step;
        }
    }
    // Storing the exact target keeps rounding in the glide from piling up, and lets the test for
    // zero gain above succeed.
    voice.gain = target;
    voice.finished |= voice.fadingOut;
}

// Peaks approach 1 without reaching it in theory: 1.2 has an excess of 0.4 and becomes 0.8 + 0.2 *
// 0.4 / 0.6, about 0.93. NaN and the infinities become 0.
float Limit(float sample) {
    const float excess = std::abs(sample) - kLimiterKnee;
    if (excess <= 0) return sample;
    const float room = 1 - kLimiterKnee;
    return std::isfinite(sample) ? Sign(sample) * (kLimiterKnee + room * excess / (room + excess)) : 0;
}

}  // namespace

SoundMixer& SoundMixer::Get() {
    // Never freed: sources may outlive the statics.
    static auto& mixer = *new SoundMixer;
    return mixer;
}

void SoundMixer::Start(Voice voice) {
    const std::scoped_lock lock(mutex);
    if (voices.size() >= kMaxVoices) {
        // Voices are appended in order of starting, so the first one-shot found is the oldest. If
        // there is none, the list grows beyond the limit.
        const auto oldest = std::ranges::find_if(voices, [](const Voice& v) { return v.oneShotPitch.has_value(); });
        if (oldest != voices.end()) voices.erase(oldest);
    }
    voices.push_back(std::move(voice));
}

void SoundMixer::Stop(const Channel& channel, bool oneShotsToo) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) {
        if (voice.channel.get() == &channel && (oneShotsToo || !voice.oneShotPitch)) voice.fadingOut = true;
    }
    // With rendering on, AddVoice needs one more block to fade the voices out; without it they can
    // go at once.
    if (!rendered) std::erase_if(voices, [](const Voice& voice) { return voice.fadingOut; });
}

void SoundMixer::Steer(Channel& channel, const Channel& values) {
    const std::scoped_lock lock(mutex);
    channel = values;
}

bool SoundMixer::IsSounding(const Channel& channel) {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(voices, [&](const Voice& v) { return v.channel.get() == &channel && !v.fadingOut; });
}

void SoundMixer::SetReverb(float newWetness, float decaySeconds) {
    const std::scoped_lock lock(mutex);
    wetness = newWetness;
    // At zero wetness an existing reverb stays, since RenderBlock must still fade its tail.
    if (wetness <= 0 || !rendered) return;
    if (!reverb) reverb.emplace();
    reverb->SetDecay(decaySeconds);
}

void SoundMixer::PassTime(const Channel& channel, float seconds) {
    const std::scoped_lock lock(mutex);
    if (rendered || channel.paused) return;
    for (Voice& voice : voices) {
        if (voice.channel.get() != &channel || voice.clip->stream) continue;
        // A frame may end the delay partway: with 0.01 s left in a frame of 0.02 s, the clip
        // advances by the other 0.01 s.
        const double waited = Clamp<double>(voice.delaySeconds, 0, seconds);
        voice.delaySeconds -= waited;
        voice.position += (seconds - waited) * SpeedOf(voice);
        WrapOrFinish(voice);
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.finished; });
}

void SoundMixer::SetRendered(bool isRendered) {
    const std::scoped_lock lock(mutex);
    rendered = isRendered;
}

void SoundMixer::Render(std::span<float> stereo) {
    // The lock is let go between blocks, so that the main thread never waits long.
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2 * kBlockFrames) {
        const std::scoped_lock lock(mutex);
        rendered = true;
        RenderBlock(stereo.subspan(at, std::min(2 * kBlockFrames, stereo.size() - at)));
    }
}

void SoundMixer::RenderBlock(std::span<float> stereo) {
    const std::size_t frames = stereo.size() / 2;
    std::array<Vec2, kBlockFrames> dry{};
    std::array<Vec2, kBlockFrames> echoing{};
    for (Voice& voice : voices) AddVoice(voice, std::span(voice.channel->echoes ? echoing : dry).first(frames));
    std::erase_if(voices, [](const Voice& voice) { return voice.finished; });

    for (std::size_t i = 0; i < frames; ++i) {
        Vec2 frame = dry[i] + echoing[i];
        if (reverb) {
            const float share = Lerp(heardWetness, wetness, static_cast<float>(i) / frames);
            // The reverb takes the mean of both sides. Limiting it first also keeps a NaN from
            // circling in the delay lines for good.
            frame += reverb->Process(Limit((echoing[i].x + echoing[i].y) / 2)) * share;
        }
        stereo[2 * i] = Limit(frame.x);
        stereo[2 * i + 1] = Limit(frame.y);
    }
    heardWetness = wetness;
    // Dropped only after this block has glided the share down from the last heard wetness.
    if (wetness <= 0) reverb.reset();
}

}  // namespace vandrel
