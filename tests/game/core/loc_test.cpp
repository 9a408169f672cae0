/*
 * Checks how English texts become texts in the player's language. A TranslationTable is built from
 * lines of key, tab and translation, and answers by exact key, by a key in capitals or with spaces
 * around it, or by a pattern whose captures are translated in turn. Loc decides which language
 * applies, from the stored choice or else from the device. Capitals and plural forms follow the
 * language set in Locale, so the table tests that switch it put English back at their end.
 */
#include "game/core/loc.h"

#include "engine/device/locale.h"
#include "game/core/translation_table.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

TEST(TranslationTableTest, TranslatesKeysTheirVariantsAndPatterns) {
    // Lines without a tab, a key or a translation are passed over, and a later tab belongs to the
    // translation. Of two lines with the same key the last wins for the exact text, but the first
    // still answers for its capitals.
    TranslationTable table(
        "Back\tZurück\r\n"
        "Twice\tErstens\nTwice\tZweitens\n"
        "No tab\n\tNo key\nEmpty\t\n"
        "Two\\nlines\tZwei\\nZeilen\tmit Tab\n"
        "Frostpeak\tFrostgipfel\n"
        "{0}\t<{0}>\n"
        "{0} found\t{0} gefunden\n"
        "Region {0} found\tGebiet {0} entdeckt\n"
        "Camp cleared! +{0} coins +{1} gems\t{1} Juwelen, {0} Münzen\n"
        "[{0}{1}]\t{1}|{0}\n"
        "{0} (of {6})\t{0} von {6}\n"
        "Only {1}\tNur {1}");
    // "Back found found" fits "{0} found" with the capture "Back found", which is translated by
    // the same pattern to "Zurück gefunden" before it is filled in. A placeholder needs at least
    // one character, so "+ coins" matches nothing, and in "[★ab]" the first takes the whole ★, not
    // one byte of it.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Back", "Zurück"},
        {"  Back ", "  Zurück "},
        {"BACK\n", "ZURÜCK\n"},
        {"back", "back"},
        {"Twice", "Zweitens"},
        {"TWICE", "ERSTENS"},
        {"Empty", "Empty"},
        {"Two\nlines", "Zwei\nZeilen\tmit Tab"},
        {"Camp cleared! +600 coins +10 gems", "10 Juwelen, 600 Münzen"},
        {"Camp cleared! + coins +10 gems", "Camp cleared! + coins +10 gems"},
        {"Region Frostpeak found", "Gebiet Frostgipfel entdeckt"},
        {"Back found found", "Zurück gefunden gefunden"},
        {"[★ab]", "ab|★"},
        {"2 (of 3)", "2 von {6}"},
        {"Only 1", "Only 1"},
        {"Only {1}", "Nur {1}"},
    };
    for (const auto& [english, german] : cases) EXPECT_EQ(table.Translate(english), german);
    // The same again from the remembered answers, and across their being dropped.
    for (int count = 0; count < 3000; ++count) {
        const auto& [english, german] = cases[count % std::size(cases)];
        ASSERT_EQ(table.Translate(english), german);
        // The number is new in each round, so 3000 different texts pass through the memory.
        ASSERT_EQ(table.Translate(std::to_string(count) + " found"), std::to_string(count) + " gefunden");
    }
}

// Each answer that holds its own placeholder again doubles as it is filled: nested, it would fill the memory.
TEST(TranslationTableTest, ADamagedTableCannotGrowAnAnswerWithoutEnd) {
    // The first pattern writes each capture three times. The text has ten places to split at ": ",
    // so unlimited nesting could repeat a part 3^10 = 59,049 times.
    TranslationTable table("{0}: {1}\t{1}{1}{0}{0}: {1}{0}\n{0}{1}\t{0}{0}{1}{1}\n");
    const std::string english = "+5 coins: +6 coins: Play: a: b: c: d: e: f: g: h";
    const std::string answer = table.Translate(english);
    EXPECT_LE(answer.size(), 8 * 1024);
    // A value is not searched again: the {1} that one capture brings stays as it is.
    TranslationTable once("Go {0} {1}\tLos {1} {0}\n");
    EXPECT_EQ(once.Translate("Go {1} x"), "Los x {1}");
}

TEST(TranslationTableTest, CapitalsFollowTheLanguageOfTheTable) {
    Locale::SetLanguage("tr");
    TranslationTable table("Gift\tHediye\n");
    // Turkish has İ as the capital of i; English rules would give "HEDIYE".
    EXPECT_EQ(table.Translate("GIFT"), "HEDİYE");
    Locale::SetLanguage("en");
}

TEST(TranslationTableTest, CountedWordsTakeTheFormThatTheLanguageHasForTheNumber) {
    Locale::SetLanguage("ru");
    // An exact form such as =0 goes before the named ones. In Russian 21 takes "one" but 11 takes
    // "many", 1,234 takes "few" for its final 4, and fractions or words fall to "other".
    TranslationTable table(
        "+{0} coins\t+{0} {0, plural, one {монета} few {монеты} many {монет} other {монеты}}!\n"
        "Open it for {0} gems\tОткрыть {0, plural, =0 {даром} one {за {0} алмаз} other {за {0} алмазов}}\n"
        "{0} ({1} left)\t{0} (осталось {1, plural, one {{1}} other}\n");
    const std::pair<const char*, const char*> cases[] = {
        {"+1 coins", "+1 монета!"},
        {"+3 coins", "+3 монеты!"},
        {"+5 coins", "+5 монет!"},
        {"+11 coins", "+11 монет!"},
        {"+21 coins", "+21 монета!"},
        {"+1,234 coins", "+1,234 монеты!"},
        {"+1.5 coins", "+1.5 монеты!"},
        {"+many coins", "+many монеты!"},
        {"Open it for 0 gems", "Открыть даром"},
        {"Open it for 1 gems", "Открыть за 1 алмаз"},
        {"Open it for 7 gems", "Открыть за 7 алмазов"},
        // Forms written wrong stay as they are.
        {"Back (2 left)", "Back (осталось {1, plural, one {2} other}"},
    };
    for (const auto& [english, russian] : cases) EXPECT_EQ(table.Translate(english), russian) << english;
    Locale::SetLanguage("en");
}

TEST(LocTest, FollowsTheDeviceUntilALanguageIsChosen) {
    Device().info.language = "de";
    EXPECT_EQ(Loc::Current(), "de");
    EXPECT_FALSE(Preferences::Has("Lang"));

    int changes = 0;
    Loc::Changed().Connect([&] { ++changes; });
    Loc::Set("sv");
    EXPECT_EQ(Locale::Language(), "sv");
    // An unknown code is stored as "en" and still counts as a change, hence 2 below.
    Loc::Set("xx");
    EXPECT_EQ(Preferences::GetString("Lang"), "en");
    EXPECT_EQ(changes, 2);
}

TEST(LocTest, AStoredCodeWinsIfItIsOneOfTheGames) {
    Device().info.language = "de";
    // A child has its own memory, so whatever Loc may keep from this answer cannot reach the check
    // below.
    InChildProcess([] {
        Preferences::SetString("Lang", "fr");
        EXPECT_EQ(Loc::Current(), "fr");
    });
    // A stored text that is none of the codes gives "en", not the device's "de".
    Preferences::SetString("Lang", "../shaders/lit.vert");
    EXPECT_EQ(Loc::Current(), "en");
}

}  // namespace
}  // namespace vandrel
