#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vandrel {

/// One language's translations, keyed by the English text.
class TranslationTable {
public:
    TranslationTable() = default;
    /// Each line is a key, a tab and its translation, with `\n` and `\t` as escapes. Malformed lines are skipped.
    explicit TranslationTable(std::string_view text);

    /// Tries the text as a key, then trimmed, then as a key in capitals, then against the keys with placeholders,
    /// whose filled-in values are translated in turn. A text that matches nothing comes back unchanged.
    std::string Translate(std::string_view english);

private:
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using TextMap = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;
    using Captures = std::array<std::string_view, 10>;

    /// A key with placeholders, cut at them: "Wave {0}!" is "Wave ", then value 0 followed by "!".
    struct Pattern {
        struct Slot {
            int number = 0;
            std::string following;
        };

        Pattern(std::string_view key, std::string translated);
        /// Each placeholder takes as little as it can, but at least one character.
        bool Match(std::string_view text, Captures& captures) const;
        bool MatchFrom(std::size_t slot, std::string_view rest, Captures& captures) const;

        std::string prefix;
        std::vector<Slot> slots;
        std::string translation;
        std::size_t keyLength = 0;
    };

    void AddLine(std::string_view line);
    std::string Derive(std::string_view english);
    const std::string* FindTrimmed(std::string_view trimmed) const;
    /// Puts the captured values in place of the placeholders, choosing first the forms of counted words. An answer
    /// grown far past the English gives the English back.
    std::string Fill(std::string_view english, std::string translation, const Captures& captures);
    /// "{0, plural, one {монета} few {монеты} many {монет} other {монеты}}" becomes the form that the language's
    /// rule picks for the number that {0} took; "=0 {...}" picks an exact number, and "other" does for the rest.
    static std::string ChooseForms(std::string translation, const Captures& captures);

    TextMap exact;
    TextMap upper;
    /// Longest key first.
    std::vector<Pattern> patterns;
    /// Recent answers for texts that are not keys, since labels ask the same again every frame.
    TextMap derived;
};

}  // namespace vandrel
