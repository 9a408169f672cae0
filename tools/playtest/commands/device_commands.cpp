/*
 * Adds commands for what surrounds the game: stored preferences, the clock, suspending and
 * resuming, and the outcome of scripted videos. Handlers read their words from the call and act on
 * the engine or the playtest directly; only "get" adds to the answer.
 */
#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "playtest/driver.h"

namespace vandrel {
namespace {

void SetPreference(CommandCall call) {
    const std::string key = call.arguments.Text();
    // The type is named in the command because it decides how the next word is parsed and stored:
    // "5" may be a number or a text. OneOf throws on other words, so the default case is "string".
    switch (call.arguments.OneOf({"int", "float", "string"})) {
        case 0: return Preferences::StoreInt(key, call.arguments.Integer());
        case 1: return Preferences::StoreFloat(key, call.arguments.Number());
        default: return Preferences::StoreString(key, call.arguments.Text());
    }
}

struct PreferenceAsJson {
    Json operator()(const auto& value) const { return value; }
    /// By its shortest digits: 0.1, not 0.10000000149.
    Json operator()(float number) const { return std::strtod(Format("{0}", number).c_str(), nullptr); }
};

void GetPreference(CommandCall call) {
    const auto value = Preferences::Find(call.arguments.Text());
    // A key that is not stored answers null, not an error.
    call.answer.Set("value", value ? std::visit(PreferenceAsJson(), *value) : Json());
}

void ChooseVideo(CommandCall call) {
    const int outcome = call.arguments.OneOf({"reward", "skip", "silent", "fail", "none"});
    call.game.Videos().outcome = static_cast<ScriptedVideo::Outcome>(outcome);
}

}  // namespace

void AddDeviceCommands(Driver& driver) {
    driver.Add("set KEY int|float|string VALUE", SetPreference);
    driver.Add("get KEY", GetPreference);
    driver.Add("clock TIME", [](CommandCall call) { Clock::Set(call.arguments.Time()); });
    driver.Add("suspend", [](CommandCall call) { call.game.Suspend(); });
    driver.Add("resume", [](CommandCall call) { call.game.Resume(); });
    driver.Add("video reward|skip|silent|fail|none", ChooseVideo);
}

}  // namespace vandrel
