#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/format.h"

/// Wraps a text in the tags that a RichLabel understands.
namespace vandrel::RichText {

inline std::string Bold(std::string_view text) { return Format("<b>{0}</b>", text); }
inline std::string Scaled(std::string_view text, int percent) { return Format("<size={0}%>{1}</size>", percent, text); }

/// Ignores the colour's alpha.
inline std::string Colored(std::string_view text, Color color) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const Color32 bytes = Pack(color);
    std::string hex;
    for (const std::uint8_t channel : {bytes.r, bytes.g, bytes.b})
        hex += {kDigits[channel / 16], kDigits[channel % 16]};
    return Format("<color=#{0}>{1}</color>", hex, text);
}

/// A row's smaller, second voice.
inline std::string Aside(std::string_view text, Color color, int percent = 80) {
    return Scaled(Colored(text, color), percent);
}

}  // namespace vandrel::RichText
