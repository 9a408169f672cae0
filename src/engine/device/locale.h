#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/device/clock.h"

/// Casing, dates and numbers as the player's language writes them. It starts as English.
namespace vandrel::Locale {

/// A two-letter code such as "sv".
void SetLanguage(std::string_view code);
const std::string& Language();

std::string Upper(std::string_view text);
std::string GroupDigits(std::int64_t number);
/// Which form of a counted word the language takes for the number: "one", "few", "many", "other" and the like, as
/// the common plural rules name them. English says "one" for 1, Russian "few" for 2 to 4, 22 to 24 and so on.
std::string PluralCategory(double number);
/// With names of months and days: "MMMM yyyy", "EEE d MMM".
std::string FormatDate(DateTime date, std::string_view pattern);

/// The screens of the device's own, such as the video consent, are written in English and shown through this, so that
/// they speak the language that the player reads. The game gives its translator; until then the English stands.
void SetTranslator(std::function<std::string(std::string_view english)> translator);
/// On the main thread.
std::string Translate(std::string_view english);

}  // namespace vandrel::Locale
