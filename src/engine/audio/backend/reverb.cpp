#include "engine/audio/backend/reverb.h"

#include "engine/audio/audio.h"

namespace vandrel {
namespace {

// Lengths in samples; primes, so that the echoes never line up.
constexpr std::array<int, 4> kEchoLengths{1999, 2357, 2719, 3119};
constexpr std::array<int, 2> kSmearLengths{547, 223};
constexpr int kRightEarLag = 30;
/// The share of the treble that each round of an echo keeps.
constexpr float kBrightness = 0.6f;
constexpr float kSmear = 0.6f;
constexpr float kInputGain = 0.15f;
/// Keeps a dying echo out of the denormal numbers, which are slow.
constexpr float kFloor = 1e-18f;

}  // namespace

Reverb::Reverb() {
    for (std::size_t side = 0; side < ears.size(); ++side) {
        Ear& ear = ears[side];
        for (std::size_t i = 0; i < ear.echoes.size(); ++i)
            ear.echoes[i].line.resize(kEchoLengths[i] + side * kRightEarLag);
        for (std::size_t i = 0; i < ear.smears.size(); ++i) ear.smears[i].line.resize(kSmearLengths[i]);
    }
}

void Reverb::SetDecay(float seconds) {
    const float samples = std::max(seconds, 0.01f) * Audio::kOutputRate;
    for (Ear& ear : ears) {
        for (Delay& echo : ear.echoes) echo.feedback = std::pow(0.001f, echo.line.size() / samples);
    }
}

Vec2 Reverb::Process(float input) {
    const auto hear = [&](Ear& ear) {
        float sound = 0;
        for (Delay& echo : ear.echoes) sound += echo.Echo(input * kInputGain + kFloor);
        for (Delay& smear : ear.smears) sound = smear.Smear(sound);
        return sound;
    };
    return {hear(ears[0]), hear(ears[1])};
}

float Reverb::Delay::Echo(float input) {
    const float output = line[at];
    dulled += (output - dulled) * kBrightness;
    Push(input + dulled * feedback);
    return output;
}

float Reverb::Delay::Smear(float input) {
    const float fed = input + line[at] * kSmear;
    const float output = line[at] - fed * kSmear;
    Push(fed);
    return output;
}

void Reverb::Delay::Push(float value) {
    line[at] = value;
    if (++at == line.size()) at = 0;
}

}  // namespace vandrel
