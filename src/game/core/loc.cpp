/*
 * Translates English texts through the table of the current language, and remembers which English
 * each translation came from. The language is loaded by the first call that needs it, from the
 * stored preference or else the device. Setting another one replaces the table, stores the code
 * and then raises the signal. The table, the current code and the remembered sources are shared by
 * all the functions here.
 */
#include "game/core/loc.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/device/files.h"
#include "engine/device/locale.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "game/core/translation_table.h"

namespace vandrel::Loc {
namespace {

constexpr std::string_view kEnglish = kCodes.front();

/// Empty until first asked for.
std::string current;
TranslationTable table;
std::function<std::string(const std::string&)> readTable = [](const std::string& code) {
    return Files::ReadAsset("Localization/" + code).value_or("");
};

/// From translations back to their English. Timers make new texts without end, so only two generations are kept.
class Sources {
public:
    void Add(const std::string& translation, std::string_view english) {
        // When the newer map is full, it becomes the older one and the previous older one is
        // dropped. A text that is still being translated is added again by each call, so it
        // carries over into the new map.
        if (newer.size() >= kGeneration) older = std::exchange(newer, {});
        newer[translation] = english;
    }

    const std::string& Find(const std::string& translation) const {
        for (const auto* generation : {&newer, &older}) {
            if (const auto found = generation->find(translation); found != generation->end()) return found->second;
        }
        // This hands back the argument itself, so the caller must keep that string alive while it
        // uses the result.
        return translation;
    }

private:
    static constexpr std::size_t kGeneration = 4096;
    std::unordered_map<std::string, std::string> newer;
    std::unordered_map<std::string, std::string> older;
};

std::map<std::string, Sources> sourcesByLanguage;
std::function<void(std::string_view)> listener;

/// A code becomes part of a path, so only the game's own codes get through.
std::string_view KnownCode(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    return found == kCodes.end() ? kEnglish : *found;
}

/// English has a table too, which gives only the forms of the words that it counts: "+1 coin", "+2 coins".
void Load(std::string_view code) {
    // KnownCode never returns an empty code, so once this has run, Current does not load again.
    current = KnownCode(code);
    Locale::SetLanguage(current);
    table = TranslationTable(readTable(current));
}

}  // namespace

const std::string& Current() {
    if (current.empty()) {
        const std::string stored = Preferences::GetString(kKey);
        Load(stored.empty() ? FromSystem() : stored);
    }
    return current;
}

bool IsEnglish() { return Current() == kEnglish; }

std::string_view FromSystem() { return KnownCode(Device().info.language); }

void Set(std::string_view code) {
    Load(code);
    // Stores the code that was loaded, not the one asked for: an unknown code is stored as "en".
    Preferences::StoreString(kKey, current);
    // Raised last, so that whoever hears it already gets texts in the new language.
    Changed().Emit();
}

void SetTableReader(std::function<std::string(const std::string&)> reader) { readTable = std::move(reader); }

Signal<>& Changed() {
    static Signal<> changed;
    return changed;
}

void Listen(std::function<void(std::string_view)> heard) { listener = std::move(heard); }

std::string T(std::string_view english) {
    if (listener) listener(english);
    return TranslateShown(english);
}

std::string TranslateShown(std::string_view english) {
    // This must come before the table is used, because the first call to Current is what fills it.
    const std::string& code = Current();
    std::string translation = table.Translate(english);
    // Unchanged texts are not recorded, since Find returns a text it does not know as it is.
    if (translation != english) sourcesByLanguage[code].Add(translation, english);
    return translation;
}

std::string Colon() { return Current() == "fr" ? "\u00A0: " : ": "; }

// The number goes in before the lookup, so the table sees "+1 coins" and can choose the form of
// the word.
std::string PlusCoins(int coins) { return T(Format("+{0} coins", coins)); }
std::string PlusGems(int gems) { return T(Format("+{0} gems", gems)); }

std::string SourceOf(const std::string& shown, std::string_view code) {
    return sourcesByLanguage[std::string(code)].Find(shown);
}

}  // namespace vandrel::Loc
