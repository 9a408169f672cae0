/*
 * Converts preferences to and from JSON text and keeps two generations on disk. Read tries the
 * main file, then the backup, moving aside whichever fails to parse; Write turns the current file
 * into the backup before writing anew. A damaged file that cannot be moved blocks writing until
 * the next Read.
 */
#include "engine/device/backend/preference_file.h"

#include <cmath>

#include "engine/device/files.h"
#include "engine/device/json.h"
#include "engine/device/log.h"
#include "engine/math/format.h"

namespace vandrel {
namespace {

constexpr const char* kFile = "preferences.json";
constexpr const char* kBackup = "preferences.backup.json";

// Each value is wrapped in an object naming its type, so that the float 5 does not come back as an
// int.
struct Encoder {
    Json operator()(int number) const { return Json().Set("int", number); }
    Json operator()(const std::string& text) const { return Json().Set("string", text); }
    Json operator()(float number) const {
        // JSON has no numbers for NaN and the infinities.
        return Json().Set("float", std::isfinite(number) ? Json(number) : Json(Format("{0}", number)));
    }
};

Preferences::Value Decode(const std::string& key, const Json& typed) {
    if (const auto number = typed["int"].AsInt()) return *number;
    if (const auto number = typed["float"].AsNumber()) return static_cast<float>(*number);
    if (const std::string* word = typed["float"].AsString()) return std::strtof(word->c_str(), nullptr);
    if (const std::string* text = typed["string"].AsString()) return *text;
    throw FileError(Format("\"{0}\" has no value", key));
}

// One member without a usable value rejects the whole file, so Read turns to the backup instead of
// returning part of the preferences.
PreferenceFile::Values Parse(std::string_view text) {
    const auto json = Json::Parse(text);
    if (!json || !json->AsObject()) throw FileError("it is not a JSON object");
    PreferenceFile::Values values;
    for (const auto& [key, typed] : *json->AsObject()) values[key] = Decode(key, typed);
    return values;
}

std::string FreeNameForDamagedFile() {
    for (int number = 1;; ++number) {
        std::string name = Format("preferences.damaged-{0}.json", number);
        if (!Files::Exists(name)) return name;
    }
}

}  // namespace

// Each line starts with its comma, so lines can be joined in any number; Write replaces the first
// one.
std::string PreferenceFile::Line(const std::string& key, const Preferences::Value& value) {
    return ",\n" + Json(key).ToString() + ": " + std::visit(Encoder(), value).ToString();
}

PreferenceFile::Values PreferenceFile::Read() {
    mustNotWrite = false;
    for (const char* const name : {kFile, kBackup}) {
        if (!Files::Exists(name)) continue;
        try {
            return Parse(Files::Read(name));
        } catch (const FileError& failure) {
            SetAside(name, failure.what());
        }
    }
    return {};
}

void PreferenceFile::SetAside(const std::string& name, const std::string& reason) {
    try {
        const std::string newName = FreeNameForDamagedFile();
        Files::Rename(name, newName);
        Log::Warning(Format("{0} is damaged ({1}) and was set aside as {2}", name, reason, newName));
    } catch (const FileError& failure) {
        // Writing now would rename the main file onto the backup's name, and could so put a
        // damaged file in place of a good one.
        mustNotWrite = true;
        Log::Warning(
            Format("{0} is damaged ({1}), so preferences will not be saved. {2}", name, reason, failure.what()));
    }
}

void PreferenceFile::Write(std::string lines) {
    // An empty run is fine too: the replacement then just inserts the brace, giving an empty
    // object.
    if (mustNotWrite) return;
    // The opening brace takes the place of the first line's comma.
    lines.replace(0, 1, "{").append("\n}\n");
    try {
        // The rename comes first, so a write cut short leaves the previous version whole under the
        // backup's name.
        if (Files::Exists(kFile)) Files::Rename(kFile, kBackup);
        Files::Write(kFile, lines);
        failing = false;
    } catch (const FileError& failure) {
        // exchange returns the earlier state, so only the first failure in a row warns.
        if (!failing.exchange(true)) Log::Warning(Format("The preferences were not saved. {0}", failure.what()));
    }
}

}  // namespace vandrel
