/*
 * Keeps a ring of 55 numbers in state[1] to state[55], which the constructor fills and mixes.
 * Sample steps two indices round the ring and replaces one entry by its difference from the other.
 * The shapes draw from the same sequence, so the number and order of their draws matter.
 */
#include "engine/math/random.h"

#include <random>
#include <utility>

namespace vandrel {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kGoldenSeed = 161803398;
constexpr int kLongLag = 55;

// The remainder can be negative, hence the second round: 3 - 5 gives kModulus - 2.
int Subtract(std::int64_t a, std::int64_t b) { return static_cast<int>(((a - b) % kModulus + kModulus) % kModulus); }

}  // namespace

SeededRandom::SeededRandom(int seed) {
    // Widened first because the lowest int has no positive counterpart. A seed and its negative
    // give the same sequence.
    int previous = Subtract(kGoldenSeed, std::abs(std::int64_t{seed}));
    int current = 1;
    state[kLongLag] = previous;
    for (int i = 1; i < kLongLag; ++i) {
        // 21 and 55 share no factor, so this reaches each entry from 1 to 54 once.
        state[21 * i % kLongLag] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= kLongLag; ++i) state[i] = Subtract(state[i], state[1 + (i + 30) % kLongLag]);
    }
}

double SeededRandom::Sample() {
    next = next % kLongLag + 1;
    lagged = lagged % kLongLag + 1;
    state[next] = Subtract(state[next], state[lagged]);
    return state[next] * (1.0 / kModulus);
}

Vec2 SeededRandom::InCircle() {
    const float angle = Between(0, 360);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return XZ(OnCircle(angle, std::sqrt(Value())));
}

Vec3 SeededRandom::OnSphere() {
    const float height = Between(-1, 1);
    // Slices of equal height have equal area on a sphere, so an even height spreads the points
    // evenly.
    return WithY(OnCircle(Between(0, 360), std::sqrt(1 - Square(height))), height);
}

Vec3 SeededRandom::InSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Value());
}

SeededRandom& Random() {
    static SeededRandom source(static_cast<int>(std::random_device()()));
    return source;
}

void SeedRandom(int seed) { Random() = SeededRandom(seed); }

}  // namespace vandrel
