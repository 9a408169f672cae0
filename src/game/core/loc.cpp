#include "game/core/loc.h"

#include <algorithm>

#include "engine/device/files.h"
#include "engine/device/locale.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "game/core/translation_table.h"

namespace vandrel::Loc {
namespace {

constexpr std::string_view kEnglish = kCodes.front();

/// Empty until first asked for.
std::string current;
TranslationTable table;

/// A code becomes part of a path, so only the game's own codes get through.
std::string_view KnownCode(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    return found == kCodes.end() ? kEnglish : *found;
}

void Load(std::string_view code) {
    current = KnownCode(code);
    Locale::SetLanguage(current);
    table = TranslationTable(current == kEnglish ? "" : Files::ReadAsset("Localization/" + current).value_or(""));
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
    Preferences::StoreString(kKey, current);
    Changed().Emit();
}

Signal<>& Changed() {
    static Signal<> changed;
    return changed;
}

std::string T(std::string_view english) { return IsEnglish() ? std::string(english) : table.Translate(english); }

}  // namespace vandrel::Loc
