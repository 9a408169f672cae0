#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector.h"

namespace vandrel {

/// Knuth's subtractive generator. Saved progress depends on its sequences: they must never change.
/// Draw into named values: the order in which a call's arguments are evaluated is not fixed.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// In [0, 1).
    double Sample();
    float Value() { return static_cast<float>(Sample()); }
    /// In [0, count).
    int Below(int count) { return static_cast<int>(Sample() * count); }
    float Between(float low, float high) { return low + (high - low) * Value(); }
    float In(Range range) { return Between(range.min, range.max); }
    bool Chance(float probability) { return Sample() < probability; }
    Vec2 InCircle();
    Vec3 InSphere();
    Vec3 OnSphere();

private:
    std::array<int, 56> state{};
    int next = 0;
    int lagged = 21;
};

/// The one unseeded source, for whatever may differ from run to run: `Random().Between(1, 2)`.
SeededRandom& Random();
/// Makes the unseeded source repeat itself.
void SeedRandom(int seed);

}  // namespace vandrel
