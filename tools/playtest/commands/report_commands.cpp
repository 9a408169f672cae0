/*
 * Adds commands that answer with what the game is doing: its state, objects, analytics events, log
 * and frame times. "state" and "find" write a common part and then let the driver's reporters add
 * theirs, so other command groups extend the answers without being known here. The rest turn a
 * result of the playtest into JSON.
 */
#include "playtest/driver.h"

namespace vandrel {
namespace {

void ReportState(const Driver& driver, CommandCall call) {
    call.answer.Set("scene", Scenes::Current()).Set("timeScale", ToJson(Time::Scale()));
    // The hash is sent as text, so that a reader that keeps numbers as doubles cannot round it.
    call.answer.Set("hash", std::to_string(call.game.WorldHash())).Set("quitRequested", Runtime::QuitRequested());
    // Set before the reporters run, so the key is there even when no dragon is.
    call.answer.Set("player", {});
    for (const auto& report : driver.stateReporters) report(call.answer);
}

void FindObjects(const Driver& driver, CommandCall call) {
    Json::Array entries;
    for (const Object* object : call.game.ObjectsNamed(call.arguments.Text())) {
        // The reference points into `entries` and would dangle after the next emplace_back, so the
        // entry is filled within this pass.
        Json& entry = entries.emplace_back().Set("name", object->Name());
        SetPosition(entry, object->Position());
        for (const auto& report : driver.objectReporters) report(*object, entry);
    }
    call.answer.Set("objects", std::move(entries));
}

void ReportEvents(CommandCall call) {
    Json::Array entries;
    for (const AnalyticsEvent& event : call.game.TakeEvents()) {
        // An event without a value reports null, which keeps it apart from one with the value 0.
        entries.emplace_back().Set("id", event.id).Set("value", event.value ? ToJson(*event.value) : Json());
    }
    call.answer.Set("events", std::move(entries));
}

void ReportLog(CommandCall call) {
    // In the order of the log levels, which serve as index.
    constexpr std::array kLevelNames{"log", "warning", "exception"};
    Json::Array entries;
    for (const LogLine& line : call.game.TakeLog()) {
        entries.emplace_back()
            .Set("level", kLevelNames.at(static_cast<std::size_t>(line.level)))
            .Set("text", line.text);
    }
    call.answer.Set("lines", std::move(entries));
}

void Measure(CommandCall call) {
    const float seconds = call.arguments.Seconds();
    // Remaining is tested first because OneOf throws when no word is left. A word other than
    // "draw" is an error, not a silent false.
    const bool draw = call.arguments.Remaining() > 0 && call.arguments.OneOf({"draw"}) == 0;
    const FrameMeasurement frames = call.game.Measure(seconds, draw);
    call.answer.Set("meanMs", ToJson(frames.meanMs)).Set("p99Ms", ToJson(frames.p99Ms));
    call.answer.Set("maxMs", ToJson(frames.maxMs)).Set("triangles", frames.triangles);
    call.answer.Set("vertices", frames.vertices).Set("drawCalls", frames.drawCalls).Set("objects", frames.objects);
    call.answer.Set("firstDraws", frames.firstDraws).Set("rssMiB", ToJson(frames.rssMiB));
}

}  // namespace

void AddReportCommands(Driver& driver) {
    // The driver is captured for its reporter lists. They are read when the command runs, so
    // groups that register later are included.
    driver.Add("state", [&driver](CommandCall call) { ReportState(driver, call); });
    driver.Add("find PREFIX", [&driver](CommandCall call) { FindObjects(driver, call); });
    driver.Add("events", ReportEvents);
    driver.Add("log", ReportLog);
    driver.Add("measure SECONDS [draw]", Measure);
}

}  // namespace vandrel
