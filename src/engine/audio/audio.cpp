/*
 * Connects the sound components of a scene to the SoundMixer. A source owns a channel while it
 * sounds: Publish creates it when needed and sends the current gain, pitch and pause state, and
 * the late update repeats this until the channel falls silent. The listener supplies the place
 * from which sources are heard, and sets the reverb from the zones around it.
 */
#include "engine/audio/audio.h"

#include "engine/audio/backend/sound_mixer.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// At or below this, a parameter is silence.
constexpr float kSilentDecibels = -80;
/// The share of its level that the far ear loses of a sound straight to one side.
constexpr float kPanDepth = 0.8f;

// Sources read this when they publish, so those that sound pick up a change in their next late
// update.
bool listenerPaused = false;

// The first enabled listener counts. With none, sources are heard flat, without distance or
// direction.
const Object* Ears() {
    for (const AudioListener* listener : FindAll<AudioListener>()) {
        if (listener->IsEnabled()) return &listener->Owner();
    }
    return nullptr;
}

// Levels in decibels add up where gains would multiply: -6 and -14 make -20, a gain of 0.1. A
// parameter that the mixer does not know counts as 0, which changes nothing.
float GainOf(const AudioRoute& route) {
    float decibels = 0;
    if (route.mixer) {
        for (const std::string& parameter : route.parameters) decibels += route.mixer->Decibels(parameter).value_or(0);
    }
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

}  // namespace

AudioMixer::AudioMixer(std::vector<std::string> parameters) {
    for (std::string& parameter : parameters) levels[std::move(parameter)] = 0;
}

// Changes known parameters only. An unknown name is not added, and the caller learns of it by the
// false result.
bool AudioMixer::SetDecibels(const std::string& parameter, float decibels) {
    const auto found = levels.find(parameter);
    if (found != levels.end()) found->second = decibels;
    return found != levels.end();
}

std::optional<float> AudioMixer::Decibels(const std::string& parameter) const {
    const auto found = levels.find(parameter);
    return found != levels.end() ? std::optional(found->second) : std::nullopt;
}

void AudioSource::Play(float delaySeconds) {
    // Comes before the checks, so a call without a clip, or on an inactive source, still ends the
    // old clip. One-shots ring on.
    if (*channel) SoundMixer::Get().Stop(**channel, /*oneShotsToo=*/false);
    if (!clip || !IsActiveAndEnabled()) return;
    paused = false;
    SoundMixer::Get().Start({.channel = Publish(), .clip = clip, .delaySeconds = delaySeconds});
}

void AudioSource::PlayOneShot(AudioClipPtr sound, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    // Shares the source's channel and leaves `paused` alone, so on a paused source the sound is
    // held as well.
    SoundMixer::Get().Start({Publish(), std::move(sound), pitch, volumeScale});
}

void AudioSource::Stop() {
    if (*channel) SoundMixer::Get().Stop(**channel, /*oneShotsToo=*/true);
    channel->reset();
    paused = false;
}

void AudioSource::SetPaused(bool isPaused) { paused = isPaused; }

bool AudioSource::IsPlaying() const { return *channel && !paused && SoundMixer::Get().IsSounding(**channel); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnLateUpdate() {
    if (!*channel) return;
    SoundMixer& mixer = SoundMixer::Get();
    mixer.PassTime(*Publish(), Time::RealDelta());
    // A silent source costs nothing.
    if (!mixer.IsSounding(**channel)) channel->reset();
}

void AudioSource::OnSuspend(bool isSuspended) {
    suspended = isSuspended;
    // Told to the mixer at once, without waiting for a late update.
    if (*channel) Publish();
}

// Sends the whole state on each call, so changed fields need no setters to be heard.
const std::shared_ptr<Channel>& AudioSource::Publish() {
    if (!*channel) *channel = std::make_shared<Channel>();
    const bool held = paused || suspended || (listenerPaused && !ignoreListenerPause);
    SoundMixer::Get().Steer(**channel, {StereoGain(), pitch, loop, held, !bypassReverb});
    return *channel;
}

// Left and right gain. With a minDistance of 2 and a maxDistance of 10, a source 4 away gets 2/4
// for the distance times 0.75 for the fade, which is 0.375.
Vec2 AudioSource::StereoGain() const {
    const Vec2 flat(muted ? 0 : Clamp01(volume) * GainOf(route));
    const Object* ears = spatialBlend > 0 ? Ears() : nullptr;
    if (!ears) return flat;

    const Vec3 offset = Position() - ears->Position();
    const float distance = Length(offset);
    if (!std::isfinite(distance)) return {};
    // Falls with the distance as in nature, and is then brought down to nothing at the far end.
    const float nearness =
        distance <= minDistance ? 1 : minDistance / distance * (1 - InverseLerp(minDistance, maxDistance, distance));
    // Runs from -0.8 to 0.8: straight to the right, the left ear keeps 0.2 and the right ear 1.
    // Dividing by at least minDistance lets a source that passes close by cross over smoothly, and
    // the tiny floor prevents a division by zero.
    const float pan = Dot(offset, ears->Right()) / std::max({distance, minDistance, 1e-3f}) * kPanDepth;
    const Vec2 placed = Vec2(std::min(1 - pan, 1.0f), std::min(1 + pan, 1.0f)) * nearness;
    return flat * Lerp(Vec2(1), placed, spatialBlend);
}

void AudioListener::OnLateUpdate() {
    float wetness = 0;
    float decaySeconds = 0;
    for (const ReverbZone* zone : FindAll<ReverbZone>()) {
        const float distance = Distance(zone->Position(), Position());
        const float share =
            distance <= zone->minDistance ? 1 : InverseLerp(zone->maxDistance, zone->minDistance, distance);
        // Zones are not mixed. The one that is strongest at the listener wins, and of two equals
        // the first found stays.
        if (!zone->IsEnabled() || zone->wetness * share <= wetness) continue;
        wetness = zone->wetness * share;
        decaySeconds = zone->decaySeconds;
    }
    SoundMixer::Get().SetReverb(wetness, decaySeconds);
}

// Without this the last reverb would linger, since a disabled listener no longer updates it.
void AudioListener::OnDisable() { SoundMixer::Get().SetReverb(0, 0); }

namespace Audio {

bool IsPaused() { return listenerPaused; }
void SetPaused(bool paused) { listenerPaused = paused; }

}  // namespace Audio
}  // namespace vandrel
