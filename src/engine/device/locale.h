#pragma once

#include <cstdint>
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
/// With names of months and days: "MMMM yyyy", "EEE d MMM".
std::string FormatDate(DateTime date, std::string_view pattern);

}  // namespace vandrel::Locale
