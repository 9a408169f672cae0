#include "game/core/translation_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "engine/device/locale.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

constexpr std::string_view kFirstPlaceholder = "{0}";
/// Placeholders up to {9} match, but only these are filled in.
constexpr int kFilledPlaceholders = 6;
/// Timers and counters make new texts without end, so the remembered answers are dropped at this many.
constexpr std::size_t kMaxDerived = 2048;
/// A damaged table can fill a placeholder with a text that holds it again: an answer that outgrows both of these
/// is no translation, and the English stands.
constexpr std::size_t kLongestAnswer = 4096;
constexpr std::size_t kGrowth = 8;

std::string Unescape(std::string_view text) { return ReplaceAll(ReplaceAll(text, "\\n", "\n"), "\\t", "\t"); }

bool StartsWithPlaceholder(std::string_view text) {
    return text.size() >= kFirstPlaceholder.size() && text[0] == '{' && text[1] >= '0' && text[1] <= '9' &&
           text[2] == '}';
}

bool IsInsideCharacter(std::string_view text, std::size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; }

/// Past this a number is no count of anything, and cannot be compared with an exact form.
constexpr double kLargestCount = 1e15;

/// What a placeholder took, read as English writes numbers: "1,250" is 1250. None when it is no number.
std::optional<double> CountOf(std::string_view text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ','; });
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    const bool read = !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
    return read && std::abs(number) < kLargestCount ? std::optional(number) : std::nullopt;
}

/// A counted word's forms, "one {монета} few {монеты} many {монет} other {монеты}}", up to and with the closing
/// brace at `at`. Empty when they are written wrong.
std::optional<std::map<std::string, std::string, std::less<>>> ReadForms(std::string_view text, std::size_t& at) {
    std::map<std::string, std::string, std::less<>> forms;
    const auto skipBlanks = [&] { at = std::min(text.find_first_not_of(' ', at), text.size()); };
    for (skipBlanks(); at < text.size() && text[at] != '}'; skipBlanks()) {
        const std::size_t selectorEnd = std::min(text.find_first_of(" {}", at), text.size());
        std::string selector(text.substr(at, selectorEnd - at));
        at = selectorEnd;
        skipBlanks();
        if (selector.empty() || at == text.size() || text[at] != '{') return std::nullopt;
        const std::size_t begin = ++at;
        for (int depth = 1; depth > 0; ++at) {
            if (at == text.size()) return std::nullopt;
            depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
        }
        forms[selector] = text.substr(begin, at - 1 - begin);
    }
    if (at == text.size()) return std::nullopt;
    ++at;
    return forms;
}

/// The form for the number: an exact one ("=0") first, then the language's category, then "other".
std::string_view FormFor(const std::map<std::string, std::string, std::less<>>& forms, std::optional<double> number) {
    if (number) {
        const bool whole = *number == std::floor(*number);
        const auto exact = whole ? forms.find("=" + std::to_string(static_cast<long long>(*number))) : forms.end();
        if (exact != forms.end()) return exact->second;
        if (const auto found = forms.find(Locale::PluralCategory(*number)); found != forms.end()) return found->second;
    }
    const auto other = forms.find("other");
    return other == forms.end() ? std::string_view() : std::string_view(other->second);
}

}  // namespace

TranslationTable::Pattern::Pattern(std::string_view key, std::string translated)
    : translation(std::move(translated)), keyLength(DecodeUtf8(key).size()) {
    while (!key.empty()) {
        if (StartsWithPlaceholder(key)) {
            slots.push_back({key[1] - '0'});
            key.remove_prefix(kFirstPlaceholder.size());
        } else {
            (slots.empty() ? prefix : slots.back().following) += key.front();
            key.remove_prefix(1);
        }
    }
}

bool TranslationTable::Pattern::Match(std::string_view text, Captures& captures) const {
    return text.starts_with(prefix) && text.ends_with(slots.back().following) &&
           MatchFrom(0, text.substr(prefix.size()), captures);
}

bool TranslationTable::Pattern::MatchFrom(std::size_t slot, std::string_view rest, Captures& captures) const {
    if (slot == slots.size()) return rest.empty();
    const auto& [number, following] = slots[slot];
    for (auto end = rest.find(following, 1); end != rest.npos; end = rest.find(following, end + 1)) {
        if (IsInsideCharacter(rest, end) || !MatchFrom(slot + 1, rest.substr(end + following.size()), captures))
            continue;
        if (captures[number].empty()) captures[number] = rest.substr(0, end);
        return true;
    }
    return false;
}

TranslationTable::TranslationTable(std::string_view text) {
    for (const std::string& line : Split(text, '\n')) AddLine(line);
    std::ranges::stable_sort(patterns, std::greater(), &Pattern::keyLength);
}

void TranslationTable::AddLine(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::size_t tab = line.find('\t');
    if (tab == line.npos || tab == 0) return;

    const std::string key = Unescape(line.substr(0, tab));
    const std::string translation = Unescape(line.substr(tab + 1));
    // A bare placeholder would capture any whole text and then translate it again, for ever.
    if (translation.empty() || key == kFirstPlaceholder) return;

    if (Contains(key, kFirstPlaceholder)) {
        patterns.emplace_back(key, translation);
    } else {
        exact[key] = translation;
        // The key is matched as any language writes capitals, the answer is written as the player's does: in Turkish
        // a capital i keeps its dot.
        upper.emplace(ToUpper(key), Locale::Upper(translation));
    }
}

std::string TranslationTable::Translate(std::string_view english) {
    if (const auto found = exact.find(english); found != exact.end()) return found->second;
    if (const auto found = derived.find(english); found != derived.end()) return found->second;

    std::string answer = Derive(english);
    if (derived.size() >= kMaxDerived) derived.clear();
    derived.emplace(english, answer);
    return answer;
}

std::string TranslationTable::Derive(std::string_view english) {
    const std::string_view trimmed = Trim(english);
    if (const std::string* translation = FindTrimmed(trimmed)) {
        return std::string(english).replace(english.find(trimmed), trimmed.size(), *translation);
    }
    Captures captures;
    for (const Pattern& pattern : patterns) {
        if (pattern.Match(english, captures)) return Fill(english, pattern.translation, captures);
    }
    return std::string(english);
}

const std::string* TranslationTable::FindTrimmed(std::string_view trimmed) const {
    if (const auto found = exact.find(trimmed); found != exact.end()) return &found->second;
    // The keys here are all in capitals, so only a text in capitals can match.
    const auto found = upper.find(trimmed);
    return found == upper.end() ? nullptr : &found->second;
}

std::string TranslationTable::ChooseForms(std::string translation, const Captures& captures) {
    static constexpr std::string_view kChoice = ", plural,";
    std::size_t open = 0;
    while ((open = translation.find('{', open)) != translation.npos) {
        const bool choice = open + 1 < translation.size() && translation[open + 1] >= '0' &&
                            translation[open + 1] <= '9' && translation.compare(open + 2, kChoice.size(), kChoice) == 0;
        std::size_t end = open + 2 + kChoice.size();
        const auto forms = choice ? ReadForms(translation, end) : std::nullopt;
        if (!forms) {
            ++open;
            continue;
        }
        const std::string form(FormFor(*forms, CountOf(captures[translation[open + 1] - '0'])));
        translation.replace(open, end - open, form);
        open += form.size();
    }
    return translation;
}

std::string TranslationTable::Fill(std::string_view english, std::string translation, const Captures& captures) {
    translation = ChooseForms(std::move(translation), captures);
    const std::size_t longest = std::max(kLongestAnswer, kGrowth * english.size());
    std::array<std::optional<std::string>, kFilledPlaceholders> values;
    std::string filled;
    // One pass, so that a value is never searched for placeholders of its own.
    for (std::size_t at = 0; at < translation.size(); ++at) {
        const bool placeholder = StartsWithPlaceholder(std::string_view(translation).substr(at));
        const int number = placeholder ? translation[at + 1] - '0' : kFilledPlaceholders;
        if (number >= kFilledPlaceholders || captures[number].empty()) {
            filled += translation[at];
            continue;
        }
        if (!values[number]) values[number] = Translate(captures[number]);
        filled += *values[number];
        at += kFirstPlaceholder.size() - 1;
        if (filled.size() > longest) return std::string(english);
    }
    return filled.size() > longest ? std::string(english) : filled;
}

}  // namespace vandrel
