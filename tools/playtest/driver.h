#pragma once

#include <map>

#include "engine/device/json.h"
#include "playtest/arguments.h"
#include "playtest/playtest.h"

namespace vandrel {

/// One run of a command: its handler reads `arguments`, acts on `game` and adds what it found to `answer`.
struct CommandCall {
    Playtest& game;
    Arguments& arguments;
    Json& answer;
};

/// Turns lines of text into calls on a Playtest. The commands live in commands/, a file for each concern.
class Driver {
public:
    using Handler = std::function<void(CommandCall)>;
    static constexpr int kLargestScreenSide = 8192;
    static constexpr int kFastestFrameRate = 240;

    explicit Driver(Playtest& game);

    /// `usage` is the command's name and then its arguments, such as "measure SECONDS [draw]". A call with more
    /// arguments than that is refused before the handler runs.
    void Add(std::string usage, Handler handler);

    /// Each adds members to the answer of `state`.
    std::vector<std::function<void(Json& state)>> stateReporters;
    /// Each adds members to an object that `find` lists.
    std::vector<std::function<void(const Object& object, Json& entry)>> objectReporters;

    /// Never throws: a failure is `{"ok": false, "error": ...}`.
    Json Run(std::string_view line);
    bool IsFinished() const { return finished; }

private:
    struct Command {
        std::string usage;
        Handler handler;
    };

    Playtest& game;
    std::map<std::string, Command> commands;
    bool finished = false;
};

/// Rounded, so that answers stay short.
Json ToJson(double number);
Json ToJson(const std::vector<std::string>& texts);
void SetPosition(Json& entry, Vec3 position);

// The constructor calls these.
void AddDeviceCommands(Driver& driver);
void AddDragonCommands(Driver& driver);
void AddEnemyCommands(Driver& driver);
void AddInputCommands(Driver& driver);
void AddReportCommands(Driver& driver);
void AddScreenCommands(Driver& driver);
void AddWalletCommands(Driver& driver);
void AddWorldCommands(Driver& driver);
void AddCombatCommands(Driver& driver);

}  // namespace vandrel
