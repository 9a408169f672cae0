#include "game/core/generated_music.h"

#include <array>

namespace vandrel {
namespace {

using Chord = std::array<int, 3>;

/// D minor, B-flat major, F major, C major.
constexpr std::array<Chord, 4> kChords{{{50, 53, 57}, {46, 50, 53}, {53, 57, 60}, {48, 52, 55}}};
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 1, 2, 0, 1, 2};
constexpr int kBeatsPerChord = 8;
constexpr int kOctave = 12;
constexpr int kSamplesPerBeat = 60 * kSoundRate / GeneratedMusic::kBpm;
constexpr float kBeatSeconds = 60.0f / GeneratedMusic::kBpm;
/// The pad fades over this long at both ends of a chord, or the jump to the next one would click.
constexpr float kChordEdgeSeconds = 0.005f;
constexpr int kSineSteps = 4096;

template <std::size_t Size, class Function>
std::array<float, Size> Tabulate(Function function) {
    std::array<float, Size> table{};
    for (std::size_t i = 0; i < Size; ++i) table[i] = function(static_cast<int>(i));
    return table;
}

const auto kFrequencies = Tabulate<128>(NoteFrequency);
const auto kSine = Tabulate<kSineSteps>([](int step) { return std::sin(kTau * step / kSineSteps); });

/// Of a phase in cycles, which is never negative.
float Sin(double phase) { return kSine[static_cast<std::int64_t>(phase * kSineSteps) % kSineSteps]; }

}  // namespace

/// One sample's place in the piece, and the layers that follow from that alone.
struct GeneratedMusic::Moment {
    explicit Moment(int sample)
        : seconds(static_cast<double>(sample) / kSoundRate),
          beats(static_cast<double>(sample) / kSamplesPerBeat),
          chord(kChords[Count(kBeatsPerChord) % kChords.size()]) {}

    /// How many notes of that length have passed, and the seconds since the last one began.
    int Count(double noteBeats) const { return static_cast<int>(beats / noteBeats); }
    float Age(double noteBeats) const {
        return static_cast<float>(beats - Count(noteBeats) * noteBeats) * kBeatSeconds;
    }
    float Tone(int note, double overtone = 1) const { return Sin(seconds * kFrequencies[note] * overtone); }

    float Pad() const {
        constexpr float kChordSeconds = kBeatsPerChord * kBeatSeconds;
        const float age = Age(kBeatsPerChord);
        const float swell = 0.2f + 0.8f * std::sin(kPi * Clamp01(1.05f * age / kChordSeconds));
        const float edge = Clamp01(std::min(age, kChordSeconds - age) / kChordEdgeSeconds);
        float sound = 0;
        for (const int note : chord) sound += Tone(note) + 0.7f * Tone(note, 1.004) + 0.15f * Tone(note, 2);
        return 0.09f * swell * edge * sound;
    }

    float Arpeggio() const {
        const int note = chord[kArpeggio[Count(0.5) % kArpeggio.size()]] + kOctave;
        return 0.13f * std::exp(-7 * Age(0.5)) * Tone(note);
    }

    float Bells() const {
        const int note = chord[2 * Count(2) % chord.size()] + 2 * kOctave;
        return 0.07f * std::exp(-2.2f * Age(2)) * (Tone(note) + 0.3f * Tone(note, 2.76));
    }

    double seconds;
    double beats;
    const Chord& chord;
};

float GeneratedMusic::Drums(const Moment& now) {
    const float age = now.Age(1);
    const bool kick = now.Count(1) % 2 == 0;
    const float hit = kick ? 0.5f * std::exp(-9 * age) * Sin(now.seconds * (55 + 90.0 * std::exp(-30 * age)))
                           : 0.22f * std::exp(-18 * age) * Noise();
    const float hat = 0.06f * std::exp(-60 * now.Age(0.5)) * Noise();
    const int root = now.chord[0] - kOctave;
    const float bass = 0.22f * std::exp(-3 * age) * (now.Tone(root) + 0.3f * now.Tone(root, 2));
    return hit + hat + bass;
}

void GeneratedMusic::OnMusic(std::span<float> buffer) {
    for (float& out : buffer) {
        const Moment now(sample);
        const float layers = padVol.Get() * now.Pad() + arpVol.Get() * now.Arpeggio() + bellVol.Get() * now.Bells() +
                             drumVol.Get() * Drums(now);
        out = Clamp(master.Get() * layers, -1, 1);
        sample = (sample + 1) % kLength;
    }
}

}  // namespace vandrel
