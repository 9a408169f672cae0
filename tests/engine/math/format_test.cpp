/*
 * Pins down the exact text that the formatting, parsing and string helpers give, mostly at their
 * edges: rounding, signs, bad input and empty pieces. Most cases are single calls compared with a
 * literal. The exception is the language, which Locale keeps between calls, so the order of lines
 * matters in the test that changes it.
 */
#include "engine/math/format.h"

#include <gmock/gmock.h>

#include "engine/device/locale.h"
#include "engine/math/scalar.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

TEST(Format, WritesNumbersAsTheirStyleSays) {
    EXPECT_EQ(Format("{1:00}/{0}/{1}", "a", 7), "07/a/7");
    // The sign does not count towards the padded width, and a number longer than its pattern is
    // kept whole.
    EXPECT_EQ(Format("{0:00} {1:00}", -3, 123), "-03 123");
    EXPECT_EQ(Format("{0} {1} {2}", 0.1f, 2.0, 1e7f), "0.1 2 10000000");
    EXPECT_EQ(Format("{0:0.00} {0:0.#} {0:0}", 99.995f), "100.00 100 100");
    // The float nearest to 0.35 lies slightly below it, yet it gives 0.4: rounding goes by the
    // decimal digits one would write. Halves go away from zero, so 2.5 gives 3.
    EXPECT_EQ(Format("{0:0.0} {1:0} {2:0.##}", 0.35f, 2.5, 1.5f), "0.4 3 1.5");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(Format("{0:0.0} {1:0.0}", -0.01f, kNaN), "0.0 NaN");
}

TEST(Format, LeavesWhatItCannotFillAndNeverExpandsAnArgument) {
    // There are only arguments 0 and 1, so {2} stays as it is. The "{1}" that argument 0 brings in
    // is not looked at again, or it would turn into x.
    EXPECT_EQ(Format("{2} {name} {-1} } {0} {", "{1}", "x"), "{2} {name} {-1} } {1} {");
}

TEST(Format, OnlyGroupingCasingAndDatesFollowTheLanguage) {
    EXPECT_EQ(Format("{0:N0}", 1234566.5), "1,234,567");
    Locale::SetLanguage("de");
    // German groups with a dot, but the decimal point stays a dot too, as only N0 asks for the
    // language.
    EXPECT_EQ(Format("{0:N0} {1:0.0}", 1234, 1.5), "1.234 1.5");
    EXPECT_EQ(Locale::FormatDate(DateTime::Of(2026, 3, 31, 23), "d MMMM yyyy"), "31 März 2026");
    Locale::SetLanguage("tr");
    // Turkish has a dotted capital for i; ToUpper has to ignore that even while the language is
    // set.
    EXPECT_EQ(Locale::Upper("iyi"), "İYİ");
    EXPECT_EQ(ToUpper("iyi å"), "IYI Å");
}

TEST(Strings, SpellOutSplitsOnlyWhereASmallLetterMeetsACapital) {
    for (const auto& [name, words] : std::vector<std::pair<std::string, std::string>>{
             {"TowerDefense", "Tower Defense"}, {"Boss Rush", "Boss Rush"}, {"Level1_01", "Level1_01"}, {"HUD", "HUD"}})
        EXPECT_EQ(SpellOut(name), words);
}

TEST(Format, MinutesAndSecondsNeverReadSixty) {
    EXPECT_EQ(MinutesAndSeconds(65.34, 1), "1:05.3");
    // Rounding comes before the split into minutes: 59.96 becomes 60.0, which carries over to
    // 1:00.0 instead of reading 0:60.0.
    EXPECT_EQ(MinutesAndSeconds(59.96, 1), "1:00.0");
    EXPECT_EQ(MinutesAndSeconds(119.5), "2:00");
    EXPECT_EQ(MinutesAndSeconds(-4), "0:00");
    EXPECT_EQ(MinutesAndSeconds(kNaN), "0:00");
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-9000000000"), -9'000'000'000);
    EXPECT_EQ(ParseFloat("1.5e2"), 150);
    // The last text is one more than the largest 32-bit int, which must fail rather than wrap.
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Strings, SplitAndJoinKeepEmptyPieces) {
    EXPECT_THAT(Split(",a,,", ','), testing::ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join(Split(",a,,", ','), ";"), ";a;;");
    // Text that was put in is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
}

TEST(Strings, DamagedUtf8ReadsAsTheReplacementCharacter) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé★🐉")), "aé★🐉");
    // The cut-off sequence of two bytes gives one replacement character, not one for each byte.
    EXPECT_EQ(DecodeUtf8("\xFFz\xE2\x98"), U"\uFFFDz\uFFFD");
}

TEST(Strings, Base64MatchesTheStandard) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : cases) {
        const std::vector<std::uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncodeBase64(bytes), encoded);
        EXPECT_EQ(DecodeBase64(encoded), bytes);
    }
    // In turn: too little padding, a lone digit that holds less than a byte, data after the
    // padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*"}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

}  // namespace
}  // namespace vandrel
