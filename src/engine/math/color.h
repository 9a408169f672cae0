/*
 * Colours are worked on as floats in Color and stored as bytes in Color32. Sums, products and
 * Shaded leave their channels unclamped, so these may pass 1 along the way. Pack is where that
 * ends: it clamps and rounds to bytes, and Unpack turns bytes back into floats.
 */
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace vandrel {

/// Display-space colour with straight alpha. Channels may exceed 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The masks drop whatever lies above the low 24 bits; 0xFF8000 gives 1, 128 / 255 and 0.
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Brighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

/// A colour as pixels and vertices store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

constexpr Color32 Pack(Color c) {
    // Negative channels and NaN fail the test and become 0. The added 0.5 rounds to the nearest
    // byte: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float x) { return static_cast<std::uint8_t>(x > 0 ? std::min(x, 1.0f) * 255 + 0.5f : 0); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}
constexpr Color Unpack(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace vandrel
