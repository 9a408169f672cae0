/*
 * Formats text, numbers and dates through ICU for one current language. SetLanguage replaces the
 * whole set of conventions at once, and the formatting functions read that shared set, so a change
 * shows from the next call on. Where ICU reports a failure, numbers, plurals and dates fall back
 * to a plain form. Translation is separate state: a replaceable function, with the English text as
 * the result while none is set.
 */
#include "engine/device/locale.h"

#include <memory>
#include <utility>

#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/smpdtfmt.h>

namespace vandrel::Locale {
namespace {

// The order of the members matters, since each is initialized from those above it: locale reads
// language, then numbers and plurals read locale.
struct Conventions {
    std::string language;
    /// The game's calendar and digits are the same in every language.
    icu::Locale locale{language.c_str(), nullptr, nullptr, "calendar=gregorian;numbers=latn"};
    // Groups from 1000 up, even where the language leaves four digits together, as Spanish does.
    icu::number::LocalizedNumberFormatter numbers =
        icu::number::NumberFormatter::withLocale(locale).grouping(UNUM_GROUPING_ON_ALIGNED);
    std::shared_ptr<const icu::PluralRules> plurals = PluralRulesOf(locale);

    static std::shared_ptr<const icu::PluralRules> PluralRulesOf(const icu::Locale& locale) {
        UErrorCode status = U_ZERO_ERROR;
        std::shared_ptr<const icu::PluralRules> rules(icu::PluralRules::forLocale(locale, status));
        return U_SUCCESS(status) ? rules : nullptr;
    }
};

Conventions& Current() {
    static Conventions conventions{"en"};
    return conventions;
}

std::function<std::string(std::string_view)>& Translator() {
    static std::function<std::string(std::string_view)> translator;
    return translator;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

void SetLanguage(std::string_view code) { Current() = {std::string(code)}; }
const std::string& Language() { return Current().language; }

std::string Upper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(Current().locale));
}

std::string GroupDigits(std::int64_t number) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU calls do nothing once status holds a failure, so one check after both is enough.
    const icu::UnicodeString text = Current().numbers.formatInt(number, status).toString(status);
    return U_SUCCESS(status) ? ToUtf8(text) : std::to_string(number);
}

std::string PluralCategory(double number) {
    const auto& rules = Current().plurals;
    return rules ? ToUtf8(rules->select(number)) : "other";
}

std::string FormatDate(DateTime date, std::string_view pattern) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), Current().locale, status);
    if (U_FAILURE(status)) return date.ToString("yyyy-MM-dd");
    // The formatter would otherwise use the device's time zone, which could move the date by a
    // day.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return ToUtf8(format.format(static_cast<UDate>(date.UnixSeconds()) * U_MILLIS_PER_SECOND, text));
}

void SetTranslator(std::function<std::string(std::string_view)> translator) { Translator() = std::move(translator); }

std::string Translate(std::string_view english) { return Translator() ? Translator()(english) : std::string(english); }

}  // namespace vandrel::Locale
