/*
 * Turns a named cue into one or two clips, found in a table and played on a small ring of audio
 * sources. Play is the way in: it passes the cue to the component that woke last, if it still
 * exists, and then emits Played in either case. OnWake has to come before any sound, because it
 * registers that component and makes the sources.
 */
#include "game/ui/open_world_sfx.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "game/core/game_audio.h"

namespace vandrel {
namespace {

using Sfx = OpenWorldSfx;

struct Voice {
    // Points to a member and not to a clip, so the table can be constant while the clips belong to
    // the component. Null means no voice, which is how most cues go without an `extra`.
    AudioClipPtr Sfx::*clip = nullptr;
    Range pitch = 1;
    float volume = 1;
};

struct Cue {
    Sfx::Sound sound;
    Voice main;
    Voice extra;
};

using enum Sfx::Sound;
constexpr Cue kCues[] = {
    {Egg, {&Sfx::coin, 0.75f, 0.8f}},
    {Secret, {&Sfx::magic, 1, 1}},
    {Item, {&Sfx::select, 1.25f, 0.8f}},
    {Key, {&Sfx::coin, 1.5f, 0.8f}},
    {ChestOpen, {&Sfx::explosion, 1.3f, 0.6f}, {&Sfx::coin, 1, 0.9f}},
    {Locked, {&Sfx::back, 0.8f, 0.8f}},
    {Ring, {&Sfx::tick, 1.4f, 1}},
    {RaceStart, {&Sfx::select, 1.5f, 0.8f}},
    {RaceFinish, {&Sfx::magic, 1.2f, 0.8f}},
    {CountdownTick, {&Sfx::tick, 1, 1}},
    {CampCleared, {&Sfx::magic, 0.9f, 0.8f}},
    {BossRoar, {&Sfx::roar, 0.55f, 1}},
    {BossDefeated, {&Sfx::fireShake, 0.8f, 1}, {&Sfx::magic, 0.8f, 1}},
    {Burn, {&Sfx::fireThrow, {0.85f, 1.1f}, 0.6f}},
    {RegionDiscovered, {&Sfx::magic, 1.4f, 0.6f}},
    {DailyDone, {&Sfx::select, 0.9f, 0.8f}, {&Sfx::coin, 1.2f, 0.8f}},
    {WaveStart, {&Sfx::wings, 0.8f, 1}},
    {GameOver, {&Sfx::back, 0.6f, 1}},
    {Hatch, {&Sfx::magic, 1.6f, 0.8f}},
};

// A single pitch is used as it is; Burn is the one cue with a spread, from 0.85 to 1.1.
float Draw(Range range) { return range.min == range.max ? range.min : Random().In(range); }

}  // namespace

void OpenWorldSfx::Play(Sound cue) {
    if (instance) instance->PlayInternal(cue);
    Played().Emit(cue);
}

Signal<OpenWorldSfx::Sound>& OpenWorldSfx::Played() {
    static Signal<Sound> played;
    return played;
}

void OpenWorldSfx::OnWake() {
    instance = this;
    for (Ref<AudioSource>& source : sources) source = Owner().Add<AudioSource>();
}

void OpenWorldSfx::PlayInternal(Sound cue) {
    const Cue* found = std::ranges::find(kCues, cue, &Cue::sound);
    // A sound added to the enum without a row in the table ends here, though Played still reports
    // it.
    if (found == std::end(kCues)) return;
    for (const Voice& voice : {found->extra, found->main}) {
        if (voice.clip) PlayExtra(this->*voice.clip, Draw(voice.pitch), voice.volume);
    }
}

void OpenWorldSfx::PlayExtra(const AudioClipPtr& clip, float pitch, float volume) {
    if (!clip) return;
    // Pitch and volume are set on the source, so each voice takes the next one and a cue's two
    // voices keep their own pitch. With six sources, the seventh voice returns to the first.
    AudioSource& source = *sources[next];
    next = (next + 1) % sources.size();
    source.pitch = pitch;
    source.volume = GameAudio::Volumes().effects * volume;
    source.PlayOneShot(clip);
}

}  // namespace vandrel
