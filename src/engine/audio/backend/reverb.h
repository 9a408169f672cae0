#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace vandrel {

/// Schroeder's reverberator: for each ear, four damped echoes side by side, then two filters that smear them.
class Reverb {
public:
    Reverb();

    /// The time in which the echo falls by 60 dB.
    void SetDecay(float seconds);
    Vec2 Process(float input);

private:
    struct Delay {
        std::vector<float> line;
        std::size_t at = 0;
        float feedback = 0;
        float dulled = 0;

        float Echo(float input);
        float Smear(float input);
        void Push(float value);
    };
    struct Ear {
        std::array<Delay, 4> echoes;
        std::array<Delay, 2> smears;
    };

    std::array<Ear, 2> ears;
};

}  // namespace vandrel
