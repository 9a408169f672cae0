#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

/// Texts are written in English in the code, and the English text is the key to its translation.
namespace vandrel::Loc {

inline constexpr std::array<std::string_view, 9> kCodes{"en", "es", "fr", "de", "pt", "ru", "tr", "id", "sv"};
inline constexpr std::array<std::string_view, kCodes.size()> kNames{
    "English", "Español", "Français", "Deutsch", "Português", "Русский", "Türkçe", "Bahasa Indonesia", "Svenska"};
/// The preference that holds the chosen code.
inline constexpr std::string_view kKey = "Lang";

/// The stored choice, or else the device's language. Always one of kCodes.
const std::string& Current();
bool IsEnglish();
/// The device's language if the game speaks it, otherwise "en".
std::string_view FromSystem();
/// Stores the choice and raises Changed. A code that is not in kCodes means English.
void Set(std::string_view code);
Signal<>& Changed();
/// Gives the text of a language's table, in place of the assets, from the next Set on.
void SetTableReader(std::function<std::string(const std::string& code)> reader);

/// Hears every text that T is asked for, in any language; for gathering the texts to translate. Empty to stop.
void Listen(std::function<void(std::string_view english)> listener);

/// The text in the current language, or unchanged when it has no translation. Fill numbers in first:
/// `Loc::T(Format("+{0} coins", coins))`. Cheap enough to call every frame.
std::string T(std::string_view english);
/// The same, unheard by the listener: for a label's text that is on the screen already, and so no new text.
std::string TranslateShown(std::string_view english);
/// What sets a label off from what follows it, as in "Locked: ...": French writes a space before the colon.
std::string Colon();
/// "+250 coins" and "+3 gems" in the current language, whose counted word may change with the number.
std::string PlusCoins(int coins);
std::string PlusGems(int gems);

/// The English text that T lately turned into `shown` in the language `code`; otherwise `shown` itself.
std::string SourceOf(const std::string& shown, std::string_view code);

}  // namespace vandrel::Loc
