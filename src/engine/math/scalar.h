#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vandrel {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Square(float x) { return x * x; }
/// -1 below zero, otherwise 1.
constexpr float Sign(float x) { return x < 0 ? -1.0f : 1.0f; }

/// Unlike std::clamp, tolerates an empty range: `low` wins.
template <class T>
constexpr T Clamp(T x, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return x < low ? low : x > high ? std::max(low, high) : x;
}
constexpr float Clamp01(float x) { return Clamp(x, 0, 1); }

/// Every Lerp clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `x` lies between `a` and `b`, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float x) { return a == b ? 0 : Clamp01((x - a) / (b - a)); }
/// 3t² - 2t³ of the clamped `t`.
constexpr float SmoothStep(float t) { return Square(Clamp01(t)) * (3 - 2 * Clamp01(t)); }
/// Rises smoothly from 0 at `a` to 1 at `b`.
constexpr float SmoothStep(float a, float b, float x) { return SmoothStep(InverseLerp(a, b, x)); }

constexpr float MoveTowards(float from, float to, float maxStep) { return from + Clamp(to - from, -maxStep, maxStep); }
/// The share of a gap that closes in `seconds` at `rate` per second, the same at any frame rate. Use it as a Lerp's
/// `t`.
inline float Damping(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Where a follower that closes on its target at `rate` per second ends a frame in which the target went from `from`
/// to `to` at a steady pace. Unlike a Lerp by Damping, which lets it fall further behind in long frames than in short
/// ones, it trails a steadily moving target by the same amount at any frame rate.
template <class T>
T Chase(T follower, T from, T to, float rate, float seconds) {
    const float decay = std::exp(-rate * seconds);
    const float closing = rate * seconds;
    // The share of this frame's travel still to make up: (1 - decay) / closing, which tends to 1 as closing does.
    const float behind = closing > 1e-4f ? (1 - decay) / closing : 1 - closing / 2;
    return to - ((from - follower) * decay + (to - from) * behind);
}

/// Wraps `x` into 0..length.
inline float Repeat(float x, float length) { return Clamp(x - std::floor(x / length) * length, 0, length); }
/// Runs from 0 to `length` and back.
inline float PingPong(float x, float length) { return length - std::abs(Repeat(x, 2 * length) - length); }
/// The shortest turn between two angles, in -180..180 degrees.
inline float DeltaAngle(float from, float to) { return Repeat(to - from + 180, 360) - 180; }
/// Chase for angles in degrees, along the shorter ways. The follower keeps its number of whole turns.
inline float ChaseAngle(float follower, float from, float to, float rate, float seconds) {
    const float start = DeltaAngle(follower, from);
    return follower + Chase(0.0f, start, start + DeltaAngle(from, to), rate, seconds);
}

/// Equal but for rounding error.
inline bool Approximately(float a, float b) {
    return std::abs(a - b) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

/// Drops the fraction. Saturates, and gives 0 for NaN; so do the three below.
inline int TruncateToInt(double x) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(x) ? 0 : static_cast<int>(Clamp<double>(x, Limits::min(), Limits::max()));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double x) { return TruncateToInt(std::nearbyint(x)); }
inline int FloorToInt(double x) { return TruncateToInt(std::floor(x)); }
inline int CeilToInt(double x) { return TruncateToInt(std::ceil(x)); }
inline int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

/// A closed interval. A single number converts to the interval that holds only it.
struct Range {
    float min = 0;
    float max = 0;

    constexpr Range() = default;
    constexpr Range(float value) : min(value), max(value) {}
    constexpr Range(float low, float high) : min(low), max(high) {}
    constexpr float At(float t) const { return Lerp(min, max, t); }
};

}  // namespace vandrel
