#pragma once

#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace vandrel {

/// A glyph that a font lacks comes from a fallback font.
enum class Font {
    Text,   ///< Lato Black.
    Light,  ///< Lato Bold.
    Title,  ///< Vollkorn Black.
    Icons,  ///< Material Design Icons.
};

/// Whether the font or its fallback can draw a character.
bool HasGlyph(Font font, char32_t character);
/// White, with the glyph's coverage as alpha, cropped to it. For painting sprites.
Bitmap RenderGlyph(Font font, char32_t character, int pixelSize);
/// The character of an icon by its name, such as "fire".
std::optional<char32_t> IconCharacter(std::string_view name);

}  // namespace vandrel
