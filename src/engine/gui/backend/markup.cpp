/*
 * Goes through the text once, keeping the open tags in a small state object and stamping its
 * current style on each character that is let through. A tag changes only the characters after it,
 * and one left open lasts to the end of the text.
 */
#include "engine/gui/backend/markup.h"

#include <charconv>

#include "engine/math/strings.h"

namespace vandrel {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // With nine characters the last two digits are alpha: #FF000080 gives FF0000 and 128 / 255.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

/// The tags that are open. Each kind nests by itself, and a stray closing tag does nothing.
class OpenTags {
public:
    /// False for what is no tag.
    bool Take(std::string_view tag) {
        if (tag == "b" || tag == "/b") return Count(bolds, tag);
        if (tag == "i" || tag == "/i") return Count(italics, tag);
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        // Without an equals sign, npos + 1 wraps to 0 and the value is the whole tag, which the
        // prefix tests below turn away.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return OpenColor(value);
        return tag.starts_with("size=") && OpenSize(value);
    }

    CharacterStyle Style() const {
        return {bolds > 0, italics > 0, colors.back(), sizes.back().share, sizes.back().units};
    }

private:
    struct Size {
        float share;
        float units;
    };

    static bool Count(int& depth, std::string_view tag) {
        // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
        depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
        return true;
    }

    static bool Close(auto& stack) {
        // The first entry stands for no tag and must stay, since Style reads the back unchecked.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    bool OpenColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        constexpr float kLargest = 1000;
        const bool percent = value.ends_with('%');
        value.remove_suffix(percent);
        float number = 0;
        if (std::from_chars(value.begin(), value.end(), number).ptr != value.end()) return false;
        // Written so that NaN fails too, as does an empty value, which leaves the number at 0.
        if (!(number > 0 && number <= kLargest)) return false;
        // 150% gives a share of 1.5 and no units; 30 gives no share and 30 units, whatever the
        // label's size.
        sizes.push_back(percent ? Size{number / 100, 0} : Size{0, number});
        return true;
    }

    int bolds = 0;
    int italics = 0;
    std::vector<std::optional<Color>> colors{std::nullopt};
    std::vector<Size> sizes{{1, 0}};
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, bool rich) {
    const std::u32string codes = DecodeUtf8(text);
    std::vector<StyledCharacter> characters;
    characters.reserve(codes.size());
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // A bracket that opens no tag is kept as text and the loop moves on by one, so a real tag
        // further on is still found.
        const std::size_t end = rich && codes[i] == '<' ? codes.find('>', i) : codes.npos;
        if (end != codes.npos && tags.Take(EncodeUtf8(codes.substr(i + 1, end - i - 1)))) {
            i = end;
        } else if (codes[i] != '\r') {
            characters.push_back({codes[i] == '\t' ? U' ' : codes[i], tags.Style()});
        }
    }
    return characters;
}

}  // namespace vandrel
