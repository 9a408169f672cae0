/*
 * Helpers for UTF-8 text. Changing case decodes the bytes to code points, maps them one by one and
 * encodes the result again; the other edits work directly on bytes, which keeps characters whole
 * as long as the searched text is itself whole UTF-8. The Base64 pair shares one digit table, and
 * both directions move bits through a small accumulator.
 */
#include "engine/math/strings.h"

#include <algorithm>
#include <cctype>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace vandrel {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBase64DigitBits = 6;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Gives exactly one character for each one read, so a letter whose capital takes two, such as ß,
// stays as it is.
std::string MapCharacters(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = map(static_cast<UChar32>(character));
    return EncodeUtf8(characters);
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kBlanks);
    // The result points into the caller's text and lives no longer than it. For "  ab " the first
    // kept index is 2 and the last is 3, so the length is 3 + 1 - 2 = 2.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// There is one more piece than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so an empty first piece is still followed by a
        // separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at 0 again and again, and the loop below would not end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        // Goes on behind the match, so inserted text is not searched again: replacing "aa" by "a"
        // in "aaa" gives "aa".
        text.remove_prefix(at + from.size());
    }
    return result += text;
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, u_toupper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, u_tolower); }

std::string SpellOut(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // A space needs a lowercase letter before the capital, so "HTTPServer" stays one word. The
        // casts matter because a negative char is not a valid argument here.
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            words += ' ';
        words += name[i];
    }
    return words;
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::u32string characters;
    characters.reserve(text.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, character);
        characters.push_back(character);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes(text.size() * U8_MAX_LENGTH, '\0');
    std::size_t length = 0;
    for (char32_t character : text) {
        // The macro below checks neither the character nor the room, so bad values are replaced
        // first and the buffer starts at its largest possible size.
        if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) character = kReplacementCharacter;
        U8_APPEND_UNSAFE(bytes, length, character);
    }
    bytes.resize(length);
    return bytes;
}

std::string EncodeBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    const auto writeDigits = [&] {
        for (; count >= kBase64DigitBits; count -= kBase64DigitBits) {
            // Older bits stay in `bits`; the remainder by 64 keeps just the six wanted.
            text += kBase64Digits[(bits >> (count - kBase64DigitBits)) % kBase64Digits.size()];
        }
    };
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        count += 8;
        writeDigits();
    }
    // Pads the last digit with zero bits. The single byte 77 first gives 77 >> 2 = 19, "T", then
    // (77 << 4) % 64 = 16, "Q", and so "TQ==".
    if (count > 0) text += kBase64Digits[(bits << (kBase64DigitBits - count)) % kBase64Digits.size()];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Takes off two at most; a further "=" is not among the digits and fails below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = kBase64Digits.find(digit);
        if (value == kBase64Digits.npos) return std::nullopt;
        bits = bits << kBase64DigitBits | static_cast<std::uint32_t>(value);
        count += kBase64DigitBits;
        if (count < 8) continue;
        count -= 8;
        // The cast drops bits already written. "TQ" gathers 19 * 64 + 16 = 1232 in 12 bits, and
        // 1232 >> 4 gives back 77.
        bytes.push_back(static_cast<std::uint8_t>(bits >> count));
    }
    return bytes;
}

}  // namespace vandrel
