// The translation tables that ship with the game, against the catalogue of English texts and against the fonts.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/device/files.h"
#include "engine/device/locale.h"
#include "engine/gui/font.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"

namespace vandrel {
namespace {

/// Every text that a player can see, one key a line, followed by a tab and where it shows.
constexpr std::string_view kCatalogue = "Localization/en.keys";
/// No more of a list than a reader takes in.
constexpr std::size_t kShown = 12;

// One line of a table or of the catalogue. hasTab tells a line without a tab from one whose
// translation is empty.
struct Line {
    int number = 0;
    std::string key;
    std::string translation;
    bool hasTab = false;
};

/// Split as the game reads a table, but keeping the lines that the game would skip, so that they can be reported.
std::vector<Line> Lines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string line : Split(text, '\n')) {
        // Counted before empty lines are skipped, so that a reported number is the line's place in
        // the file, from 1.
        ++number;
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty()) continue;
        // Only the first tab divides; later ones stay in the translation. Without a tab, find
        // gives npos and substr takes the whole line as the key.
        const std::size_t tab = line.find('\t');
        Line& entry = lines.emplace_back(Line{number, line.substr(0, tab)});
        entry.hasTab = tab != line.npos;
        if (entry.hasTab) entry.translation = line.substr(tab + 1);
    }
    return lines;
}

// A missing catalogue gives an empty set here, not an error. The TranslationCatalogue test reports
// it, by asking for more than 500 lines.
std::set<std::string> CatalogueKeys() {
    std::set<std::string> keys;
    for (const Line& line : Lines(Files::ReadAsset(kCatalogue).value_or(""))) keys.insert(line.key);
    return keys;
}

/// The first few, one a line.
std::string Listed(const std::vector<std::string>& texts) {
    // Of 15 texts, 12 are shown and the last line says "... and 3 more".
    std::vector<std::string> shown(texts.begin(), texts.begin() + std::min(texts.size(), kShown));
    if (texts.size() > kShown) shown.push_back(Format("... and {0} more", texts.size() - kShown));
    return "\n  " + Join(shown, "\n  ");
}

/// Placeholders and tags, in a fixed order: a translation may move them, but must keep each one.
std::multiset<std::string> Markers(const std::string& text) {
    // Takes one-digit placeholders, tags, and the backslash and n that stand for a line break in
    // the files. A plural block is no marker itself, since a comma follows its digit, but a {0}
    // inside one of its forms counts. So "{0} {0, plural, one {coin} other {coins}}" has the
    // single marker {0}.
    static const std::regex marker(R"(\{\d\}|<[^<>]*>|\\n)");
    std::multiset<std::string> found;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), marker); at != std::sregex_iterator(); ++at) {
        found.insert(at->str());
    }
    return found;
}

std::string Written(const std::multiset<std::string>& markers) {
    return markers.empty() ? "nothing" : Join(std::vector<std::string>(markers.begin(), markers.end()), " ");
}

// Runs for one language code at a time, which is also the file name of its table. A skip in SetUp
// keeps the test body from running, so a language without a table fails nothing, while an empty
// table fails for lack of keys.
class TranslationTableFile : public testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        const std::optional<std::string> text = Files::ReadAsset("Localization/" + std::string(GetParam()));
        if (!text) GTEST_SKIP() << "There is no table for " << GetParam() << " yet";
        lines = Lines(*text);
    }

    std::vector<Line> lines;
};

TEST(TranslationCatalogue, HoldsEachKeyOnceAndOnlyKeysThatCanMatch) {
    const std::vector<Line> lines = Lines(Files::ReadAsset(kCatalogue).value_or(""));
    // Without this an empty catalogue would pass, as the loop below would find no faults in it.
    ASSERT_GT(lines.size(), 500u) << "The catalogue " << kCatalogue << " is missing or nearly empty";
    std::set<std::string> seen;
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        if (!seen.insert(line.key).second) faults.push_back(Format("line {0}: {1} twice", line.number, line.key));
        // A key that is a bare placeholder would take every text of the game.
        if (line.key == "{0}" || Trim(line.key).empty()) faults.push_back(Format("line {0}: empty key", line.number));
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_P(TranslationTableFile, HasEveryKeyOfTheCatalogueOnceAndNoOther) {
    const std::set<std::string> catalogue = CatalogueKeys();
    std::set<std::string> keys;
    std::vector<std::string> faults;
    std::vector<std::string> unknown;
    // A malformed line does not enter keys, so its key is also listed as missing unless another
    // line supplies it.
    for (const Line& line : lines) {
        if (!line.hasTab || line.key.empty() || line.translation.empty()) {
            faults.push_back(Format("line {0} is not a key, a tab and a translation: {1}", line.number, line.key));
        } else if (!keys.insert(line.key).second) {
            faults.push_back(Format("line {0} repeats {1}", line.number, line.key));
        } else if (!catalogue.contains(line.key)) {
            unknown.push_back(Format("line {0}: {1}", line.number, line.key));
        }
    }
    std::vector<std::string> missing;
    // set_difference needs both ranges sorted alike, which std::set provides.
    std::ranges::set_difference(catalogue, keys, std::back_inserter(missing));
    EXPECT_TRUE(faults.empty()) << Listed(faults);
    EXPECT_TRUE(missing.empty()) << missing.size() << " keys of the catalogue have no translation:" << Listed(missing);
    EXPECT_TRUE(unknown.empty()) << unknown.size() << " keys are not in the catalogue:" << Listed(unknown);
}

TEST_P(TranslationTableFile, KeepsEachPlaceholderTagAndLineBreakOfItsKey) {
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        const auto wanted = Markers(line.key);
        const auto found = Markers(line.translation);
        // Multisets compare counts but not places: "{1} {0}" may translate "{0} {1}", but a {0}
        // used twice for one in the key is a fault.
        if (wanted != found) {
            faults.push_back(Format("line {0}: {1} has {2}, its translation {3}", line.number, line.key,
                                    Written(wanted), Written(found)));
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST_P(TranslationTableFile, GivesCoinsAndGemsAfterANumberTheFormsOfTheirCount) {
    // The plural that most numbers take, which is wrong for one or for a few.
    const std::map<std::string_view, std::string_view> plurals = {{"es", "monedas|gemas"},  {"fr", "pièces|gemmes"},
                                                                  {"de", "Münzen|Juwelen"}, {"pt", "moedas|gemas"},
                                                                  {"ru", "монет|алмазов"},  {"sv", "juveler"}};
    const auto words = plurals.find(GetParam());
    if (words == plurals.end()) GTEST_SKIP() << GetParam() << " counts without changing the word";
    // Finds a plural directly after its placeholder: "+{0} Münzen" is caught, while in "{0} {0,
    // plural, one {Münze} other {Münzen}}" a brace follows the space. The lookahead lists what may
    // end the word, because \b judges single bytes and does not recognise the end of a Cyrillic
    // word in UTF-8. It also keeps "монеты" from counting as "монет".
    const std::regex bare("\\{\\d\\} (" + std::string(words->second) + ")(?=$|[ !?.,:;)])");
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        if (std::regex_search(line.translation, bare)) {
            faults.push_back(Format("line {0}: {1}", line.number, line.translation));
        }
    }
    EXPECT_TRUE(faults.empty()) << "Give these counted words their forms, as in \"{0, plural, one {...} other {...}}\":"
                                << Listed(faults);
}

TEST_P(TranslationTableFile, TheFontsDrawEveryCharacterOfIt) {
    std::set<char32_t> characters;
    for (const Line& line : lines) {
        for (const char32_t character : DecodeUtf8(line.translation)) characters.insert(character);
    }
    // Numbers come grouped and dates written as the language has them.
    Locale::SetLanguage(GetParam());
    // Separators and the names of days and months come from Locale, not from the table, so one
    // sample number and one sample date add theirs.
    for (const std::string& text :
         {Locale::GroupDigits(1234567), Locale::FormatDate(DateTime::Of(2026, 9, 7), "EEE d MMMM yyyy")}) {
        for (const char32_t character : DecodeUtf8(text)) characters.insert(character);
    }
    std::vector<std::string> faults;
    for (const char32_t character : characters) {
        for (const auto& [font, name] :
             {std::pair{Font::Text, "text"}, {Font::Light, "light"}, {Font::Title, "title"}}) {
            // Characters below the space are controls, which have no glyph. The others must be in
            // all three fonts.
            if (character >= U' ' && !HasGlyph(font, character)) {
                std::array<char, 16> code{};
                std::snprintf(code.data(), code.size(), "U+%04X", static_cast<unsigned>(character));
                faults.push_back(
                    Format("{0} {1} in the {2} font", code.data(), EncodeUtf8(std::u32string(1, character)), name));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

/// The text with each choice of forms made in every way.
std::vector<std::string> EachReading(const std::string& text, const std::regex& forms) {
    std::smatch choice;
    // Splits at the first choice and recurses on what follows it, so two choices of two forms give
    // 2 * 2 = 4 readings. A text without a choice is its own only reading and ends the recursion.
    // The pattern needs two groups, one for each form.
    if (!std::regex_search(text, choice, forms)) return {text};
    std::vector<std::string> readings;
    for (const std::string& form : {choice.str(1), choice.str(2)}) {
        for (const std::string& rest : EachReading(choice.suffix().str(), forms)) {
            readings.push_back(choice.prefix().str() + form + rest);
        }
    }
    return readings;
}

TEST(EnglishTable, GivesOnlyTheFormsOfCountedWordsAndGivesThemToCoinsAndGems) {
    const std::set<std::string> catalogue = CatalogueKeys();
    const std::vector<Line> lines = Lines(Files::ReadAsset("Localization/en").value_or(""));
    ASSERT_FALSE(lines.empty()) << "English needs its table of counted words";
    // Takes only the forms one and other, with no braces inside them. A block written differently
    // stays whole in the reading and so cannot equal a plain key.
    static const std::regex forms(R"(\{\d, plural, one \{([^{}]*)\} other \{([^{}]*)\}\})");
    std::set<std::string> keys;
    std::vector<std::string> faults;
    for (const Line& line : lines) {
        keys.insert(line.key);
        if (!catalogue.contains(line.key)) {
            faults.push_back(Format("line {0}: {1} is not in the catalogue", line.number, line.key));
        }
        // "camp(s)" is the key's hedge, which the forms make good.
        const std::string key = ReplaceAll(line.key, "(s)", "s");
        // At least one reading has to equal the key. "+{0} {0, plural, one {coin} other {coins}}"
        // reads "+{0} coin" or "+{0} coins", and the second is the key, so the line passes.
        if (std::ranges::count(EachReading(line.translation, forms), key) == 0) {
            faults.push_back(Format("line {0}: {1} says more than the forms of its words", line.number, line.key));
        }
    }
    // Only a number right before the word calls for forms; a key like "Collect the gems" needs no
    // line.
    const std::regex counted(R"(\{\d\} (coins|gems)\b)");
    for (const std::string& key : catalogue) {
        if (std::regex_search(key, counted) && !keys.contains(key)) faults.push_back(key + " has no forms in English");
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

// The first code is left out. The codes become part of the test names, where the framework allows
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Language, TranslationTableFile, testing::ValuesIn(Loc::kCodes.begin() + 1, Loc::kCodes.end()),
                         [](const auto& info) { return std::string(info.param); });

TEST(TranslationFormats, DatesAndGroupedNumbersFollowTheLanguage) {
    struct Case {
        std::string_view code;
        std::string_view grouped;
        std::string_view date;
    };
    // 31 March 2026 is a Tuesday. Spanish shortens both martes and marzo to "mar", hence "mar 31
    // mar". U+202F and U+00A0 are spaces that do not break, so a grouped number stays on one line.
    const Case cases[] = {
        {"en", "1,234,567", "Tue 31 Mar"},
        {"es", "1.234.567", "mar 31 mar"},
        {"fr", "1\u202F234\u202F567", "mar. 31 mars"},
        {"de", "1.234.567", "Di. 31 März"},
        {"pt", "1.234.567", "ter. 31 mar."},
        {"ru", "1\u00A0234\u00A0567", "вт 31 мар."},
        {"tr", "1.234.567", "Sal 31 Mar"},
        {"id", "1.234.567", "Sel 31 Mar"},
        {"sv", "1\u00A0234\u00A0567", "tis 31 mars"},
    };
    for (const auto& [code, grouped, date] : cases) {
        // Both texts below follow the current language, so it has to be set first.
        Loc::Set(code);
        EXPECT_EQ(Format("{0:N0}", 1234567), grouped) << code;
        EXPECT_EQ(Locale::FormatDate(DateTime::Of(2026, 3, 31), "EEE d MMM"), date) << code;
    }
}

TEST(TranslationFormats, CountedWordsAgreeWithTheirNumbersAndColonsAreSetAsTheLanguageWrites) {
    struct Case {
        std::string_view code;
        std::string shown;
        std::string_view expected;
    };
    // Takes a callable because a text passed as an argument would be made before Loc::Set runs, in
    // the language of the row before.
    const auto in = [](std::string_view code, auto make) {
        Loc::Set(code);
        return make();
    };
    // The rows are initialised in order, each setting its own language, and are compared later as
    // finished strings. In Russian 21 takes the form for one, 3 that for few and 25 that for many.
    // A form also follows its sentence: "+1 монета", but "за 1 монету". French puts a no-break
    // space before the colon.
    const Case cases[] = {
        {"ru", in("ru", [] { return Loc::PlusCoins(1); }), "+1 монета"},
        {"ru", in("ru", [] { return Loc::PlusCoins(3); }), "+3 монеты"},
        {"ru", in("ru", [] { return Loc::PlusCoins(25); }), "+25 монет"},
        {"ru", in("ru", [] { return Loc::PlusGems(21); }), "+21 алмаз"},
        {"ru", in("ru", [] { return Loc::T("Upgrade Zark for 1 coins? (upgrade 1 of 9)"); }),
         "Улучшить: Zark за 1 монету? (улучшение 1 из 9)"},
        {"ru", in("ru", [] { return Loc::T("Clear 2 enemy camp 0/2"); }), "Разгроми 2 вражеских лагеря 0/2"},
        {"fr", in("fr", [] { return Loc::PlusCoins(1); }), "+1 pièce"},
        {"fr", in("fr", [] { return Loc::PlusGems(30); }), "+30 gemmes"},
        {"de", in("de", [] { return Loc::PlusGems(1); }), "+1 Juwel"},
        {"en", in("en", [] { return Loc::PlusCoins(1) + " " + Loc::PlusGems(1); }), "+1 coin +1 gem"},
        {"en", in("en", [] { return Loc::PlusCoins(1000) + " " + Loc::PlusGems(0); }), "+1000 coins +0 gems"},
        {"en", in("en", [] { return Loc::T("Upgrade Zark for 1 coins? (upgrade 1 of 9)"); }),
         "Upgrade Zark for 1 coin? (upgrade 1 of 9)"},
        {"en", in("en", [] { return Loc::T("Clear 2 enemy camp 0/2"); }), "Clear 2 enemy camps 0/2"},
        {"en", in("en", [] { return Loc::T("Collect the gems"); }), "Collect the gems"},
        {"en", in("en", [] { return Loc::T("Locked") + Loc::Colon(); }), "Locked: "},
        {"fr", in("fr", [] { return Loc::T("Locked") + Loc::Colon(); }), "Verrouillé\u00A0: "},
        {"fr", in("fr", [] { return Loc::T("Lv 3") + " " + Loc::T("Day 7 gift"); }), "Niv. 3 Cadeau du jour 7"},
        {"ru", in("ru", [] { return Loc::T("Lv 12") + Loc::Colon(); }), "Ур. 12: "},
    };
    for (const auto& [code, shown, expected] : cases) EXPECT_EQ(shown, expected) << code;
}

}  // namespace
}  // namespace vandrel
