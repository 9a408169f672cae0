/*
 * Turns numbers into text by way of their decimal digits, and text back into numbers. FormatList
 * finds the placeholders, Fill picks the argument and its style, and WriteNumber applies that
 * style to the digits from PlainText. Rounding happens on those digits in Write, not in binary.
 * The formatting code also leans on the parsers, for placeholder indices, digit grouping and the
 * split into minutes and seconds.
 */
#include "engine/math/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/device/locale.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

/// A number as its shortest exact decimal digits, so that 0.35f rounds as 0.35 does and not as 0.3499999.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// The defaults round to a whole number.
struct NumberStyle {
    std::size_t minWholeDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

template <class Number>
std::string PlainText(Number number) {
    constexpr std::size_t kLongestDouble = 400;
    std::array<char, kLongestDouble> buffer;
    char* const begin = buffer.data();
    if constexpr (std::is_integral_v<Number>) {
        return {begin, std::to_chars(begin, begin + buffer.size(), number).ptr};
    } else {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
        // Catches negative zero too, which to_chars would write as "-0".
        if (number == 0) return "0";
        return {begin, std::to_chars(begin, begin + buffer.size(), number, std::chars_format::fixed).ptr};
    }
}

// Serves for style patterns as well, since it looks only for a sign and a point: "-12.5" gives
// "12" and "5", "00.0#" gives "00" and "0#".
Decimal ToDecimal(std::string_view plain) {
    const bool negative = plain.starts_with('-');
    if (negative) plain.remove_prefix(1);
    const std::size_t point = plain.find('.');
    return {negative, std::string(plain.substr(0, point)),
            point == plain.npos ? std::string() : std::string(plain.substr(point + 1))};
}

/// Returns whether the carry ran off the front.
bool AddOne(std::string& digits) {
    // "129" becomes "130" and gives false; "99" becomes "00" and gives true, so the caller must
    // put a 1 in front.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return false;
        *digit = '0';
    }
    // Empty digits end up here too, so rounding to no decimals carries straight into the whole
    // part.
    return true;
}

/// Halves go away from zero, as a reader expects of a printed number.
std::string Write(Decimal number, NumberStyle style) {
    auto& [negative, whole, fraction] = number;
    // The first dropped digit decides, and must be read before the resize cuts it off.
    const bool roundsUp = fraction.size() > style.maxDecimals && fraction[style.maxDecimals] >= '5';
    fraction.resize(style.maxDecimals, '0');
    // The whole part changes only if the fraction overflows: 9.96 to one decimal turns "9" into
    // "0", then "9" into "0", and the inserted 1 makes it 10.
    if (roundsUp && AddOne(fraction) && AddOne(whole)) whole.insert(0, "1");
    while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();

    // A number that rounds to zero loses its sign: -0.4 without decimals reads "0".
    const bool isZero = (whole + fraction).find_first_not_of('0') == std::string::npos;
    if (whole.size() < style.minWholeDigits) whole.insert(0, style.minWholeDigits - whole.size(), '0');
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string WriteNumber(const std::string& plain, std::string_view style) {
    // "NaN" and "Infinity" end in a letter, and no style applies to them.
    const bool isFinite = plain.back() >= '0' && plain.back() <= '9';
    if (style.empty() || !isFinite) return plain;
    if (style == "N0") {
        const std::string rounded = Write(ToDecimal(plain), {});
        // Fails when the number is too large for 64 bits; its digits then stay ungrouped.
        const auto number = ParseInt64(rounded);
        return number ? Locale::GroupDigits(*number) : rounded;
    }
    if (style.find_first_not_of("0#.") != style.npos) return plain;

    // Zeros are digits that must appear, while the length of the fraction is the most decimals
    // allowed: "0.0#" writes 2 as "2.0" and 1.256 as "1.26".
    const Decimal places = ToDecimal(style);
    const auto zeros = [](const std::string& text) { return static_cast<std::size_t>(std::ranges::count(text, '0')); };
    return Write(ToDecimal(plain), {zeros(places.whole), zeros(places.fraction), places.fraction.size()});
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::initializer_list<FormatArgument> arguments) {
    const std::size_t colon = placeholder.find(':');
    const auto index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const std::string_view style = colon == placeholder.npos ? std::string_view() : placeholder.substr(colon + 1);
    const auto write = [style]<class Value>(Value value) {
        if constexpr (std::is_arithmetic_v<Value>) {
            return WriteNumber(PlainText(value), style);
        } else {
            // Text ignores the style.
            return std::string(value);
        }
    };
    return std::visit(write, arguments.begin()[*index].value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. "+-5" keeps its plus so that it fails instead of reading
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses numbers out of range, and text that goes on after the number, such as "12px".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (std::size_t close = pattern.find('}'); close != pattern.npos; close = pattern.find('}')) {
        // Takes the nearest brace before the closing one, so "{a{0}" keeps "{a" and fills "{0}".
        // Filled-in text goes to the result only and is not searched for placeholders.
        const std::size_t open = pattern.rfind('{', close);
        const auto filled =
            open == pattern.npos ? std::nullopt : Fill(pattern.substr(open + 1, close - open - 1), arguments);
        result += pattern.substr(0, filled ? open : close + 1);
        if (filled) result += *filled;
        pattern.remove_prefix(close + 1);
    }
    return result += pattern;
}

std::string MinutesAndSeconds(double seconds, int decimals) {
    constexpr double kLongest = 1e15;
    const auto places = static_cast<std::size_t>(std::max(decimals, 0));
    // NaN and negative times count as 0, and the upper limit keeps the whole seconds within 64
    // bits.
    const Decimal exact = ToDecimal(PlainText(seconds > 0 ? std::min(seconds, kLongest) : 0));
    // With one decimal, 59.96 becomes "60.0" here, and so "1:00.0" below.
    const Decimal rounded = ToDecimal(Write(exact, {1, places, places}));
    const std::int64_t whole = ParseInt64(rounded.whole).value_or(0);
    return Format("{0}:{1:00}{2}{3}", whole / 60, whole % 60, places ? "." : "", rounded.fraction);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace vandrel
