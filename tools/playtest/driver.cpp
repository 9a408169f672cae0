/*
 * Maps command names to handlers and runs one line at a time against the playtest. The constructor
 * registers the basic commands and then has each group add its own. Run splits the line, finds the
 * handler and returns its answer as JSON, turning exceptions into failed answers.
 */
#include "playtest/driver.h"

#include <algorithm>

#include "engine/math/format.h"
#include "playtest/studios/dragon_studio.h"

namespace vandrel {

Driver::Driver(Playtest& playtest) : game(playtest) {
    Add("start [SCENE]",
        [](CommandCall call) { call.game.Start(call.arguments.Remaining() ? call.arguments.Text() : ""); });
    Add("wait SECONDS", [](CommandCall call) { call.game.Seconds(call.arguments.Seconds()); });
    Add("rate FPS", [](CommandCall call) { call.game.SetFrameRate(call.arguments.Integer(1, kFastestFrameRate)); });
    Add("quit", [this](CommandCall call) {
        call.game.Quit();
        // Set after Quit(), so if that throws, the driver goes on taking commands.
        finished = true;
    });
    AddDeviceCommands(*this);
    AddDragonCommands(*this);
    AddEnemyCommands(*this);
    AddInputCommands(*this);
    AddReportCommands(*this);
    AddScreenCommands(*this);
    AddWalletCommands(*this);
    AddWorldCommands(*this);
    AddCombatCommands(*this);
    RegisterDragonStudios();
}

void Driver::Add(std::string usage, Handler handler) {
    // The name ends at the first blank; a usage without one, such as "quit", is the name as a
    // whole. Adding a name again replaces its command.
    std::string name = usage.substr(0, usage.find(' '));
    commands[std::move(name)] = {std::move(usage), std::move(handler)};
}

Json Driver::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Text();
        const auto found = commands.find(name);
        if (found == commands.end()) throw PlaytestFailure(Format("There is no command \"{0}\"", name));
        const Command& command = found->second;
        // The blanks in the usage give the most arguments allowed: "follow SECONDS [TEXT]" has
        // two. A usage text must therefore have one blank before each argument and no others. Too
        // few arguments are noticed when the handler reads them.
        if (arguments.Remaining() > std::ranges::count(command.usage, ' ')) {
            throw PlaytestFailure("Too many arguments: " + command.usage);
        }
        Json answer = Json::Members{{"ok", true}};
        // The handler fills `answer` in place. If it throws, what it wrote is dropped and a fresh
        // failed answer is returned.
        command.handler({game, arguments, answer});
        return answer;
    } catch (const std::exception& failure) {
        return Json::Members{{"ok", false}, {"error", failure.what()}};
    }
}

Json ToJson(double number) {
    constexpr double kSteps = 10'000;
    // Rounds to four decimals: 0.123456 becomes 0.1235, and a float's 0.10000000149 becomes 0.1.
    return std::round(number * kSteps) / kSteps;
}

Json ToJson(const std::vector<std::string>& texts) { return Json::Array(texts.begin(), texts.end()); }

void SetPosition(Json& entry, Vec3 position) {
    entry.Set("x", ToJson(position.x)).Set("y", ToJson(position.y)).Set("z", ToJson(position.z));
}

}  // namespace vandrel
