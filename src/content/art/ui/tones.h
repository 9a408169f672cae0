/*
 * Defines the shared colours of the interface art as compile-time constants, so that a sprite
 * picks a material by name instead of repeating numbers. A Tone holds four shades of one material,
 * and no red, green or blue value rises on the way from light to edge.
 */
#pragma once

#include "content/art/ui/painter.h"

/// The interface's palette.
namespace vandrel::UiArt {

// The arguments are 0xRRGGBB numbers of one type, so two in the wrong order still compile and turn
// the shading round.
constexpr Tone MakeTone(std::uint32_t light, std::uint32_t base, std::uint32_t dark, std::uint32_t edge) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(dark), Color::Hex(edge)};
}

/// Every outline.
inline constexpr Color kInk = Color::Hex(0x1c0f30);

inline constexpr Tone kGold = MakeTone(0xfff3a6, 0xffc533, 0xd17a12, 0x6b3408);
inline constexpr Tone kAmber = MakeTone(0xffcf4d, 0xf5a31a, 0xc9690c, 0xa8560a);
inline constexpr Tone kSilver = MakeTone(0xffffff, 0xc9d3e8, 0x7a84ad, 0x33345c);
inline constexpr Tone kBronze = MakeTone(0xffcf9c, 0xdd8844, 0x964a20, 0x4d210e);
inline constexpr Tone kIron = MakeTone(0x9c9cc2, 0x5c5a85, 0x322d52, 0x1c1533);
inline constexpr Tone kStone = MakeTone(0xd6d2e6, 0x9c96b8, 0x615a85, 0x2e2747);
inline constexpr Tone kWood = MakeTone(0xd99552, 0xa65f2e, 0x6b3418, 0x381a0d);
inline constexpr Tone kPaper = MakeTone(0xfffbeb, 0xf7e3b5, 0xd1a66b, 0x6e4521);
inline constexpr Tone kRed = MakeTone(0xff9482, 0xed3f47, 0xa3173b, 0x540a24);
inline constexpr Tone kOrange = MakeTone(0xffd45e, 0xff8524, 0xdb3a1c, 0x6b160f);
inline constexpr Tone kYellow = MakeTone(0xfff099, 0xffcc38, 0xdb8514, 0x6b3408);
inline constexpr Tone kGreen = MakeTone(0xccff8c, 0x73de47, 0x259645, 0x0c4526);
inline constexpr Tone kTeal = MakeTone(0xb3fff0, 0x38d6c2, 0x14858f, 0x093f4d);
inline constexpr Tone kBlue = MakeTone(0x8fdcff, 0x3399f5, 0x2152bd, 0x11245e);
inline constexpr Tone kIce = MakeTone(0xf2fdff, 0x9ee3ff, 0x4a9ce8, 0x1a3f7d);
inline constexpr Tone kPurple = MakeTone(0xe0a3ff, 0xa34ff0, 0x5f26b0, 0x2e1061);
inline constexpr Tone kPink = MakeTone(0xffc4f5, 0xf059d6, 0x9c24b3, 0x4a0f61);
inline constexpr Tone kGray = MakeTone(0xf5f2ff, 0xc7c2de, 0x827aa8, 0x332b52);

/// Panels, from the raised to the sunken.
inline constexpr Tone kViolet = MakeTone(0x7d61c2, 0x533b91, 0x35246b, 0x1c0f38);
// Even its light shade, 0x3d2b70, lies below the base of kViolet, 0x533b91, which keeps a sunken
// panel darker than the raised one around it.
inline constexpr Tone kNight = MakeTone(0x3d2b70, 0x21153f, 0x120a26, 0x0e071f);

}  // namespace vandrel::UiArt
