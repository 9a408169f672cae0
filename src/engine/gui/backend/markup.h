#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace vandrel {

/// What tags have made of a character.
struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    /// Its font size is `share` of the label's plus `units`.
    float share = 1;
    float units = 0;

    float Size(float labelSize) const { return labelSize * share + units; }
};

struct StyledCharacter {
    char32_t code = 0;
    CharacterStyle style;
};

/// Takes the tags out of a text, where `rich`. What only looks like a tag stays as it is.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool rich);

}  // namespace vandrel
