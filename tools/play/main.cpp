/*
 * Plays the game from a script, read from a file or from standard input, and prints one JSON
 * answer per command. The command line becomes PlaytestOptions and a script name; Play then builds
 * the game, puts a Driver on it and feeds it line by line. A command that fails is answered by the
 * driver and the script goes on, whereas a failure outside a command ends the program with the
 * usage text.
 */
#include <fstream>
#include <iostream>

#include "content/game_definition.h"
#include "engine/math/strings.h"
#include "playtest/driver.h"

namespace vandrel {
namespace {

constexpr const char* kUsage =
    "usage: vandrel-play [--data DIR] [--now 2026-03-10T12:00:00] [--seed N] [--size 1280x720] [SCRIPT]";
constexpr int kExitBadUsage = 2;

struct CommandLine {
    PlaytestOptions options;
    std::string script;
};

Int2 ParseSize(const std::string& text) {
    Arguments sides(Split(text, 'x'));
    if (sides.Remaining() != 2) throw PlaytestFailure("\"" + text + "\" is not a size such as 1280x720");
    // Braces evaluate from left to right, so the width is taken first.
    return {sides.Integer(1, Driver::kLargestScreenSide), sides.Integer(1, Driver::kLargestScreenSide)};
}

CommandLine ParseCommandLine(Arguments arguments) {
    CommandLine parsed;
    while (arguments.Remaining() > 0) {
        if (arguments.Accept("--data")) {
            parsed.options.dataFolder = arguments.Text();
        } else if (arguments.Accept("--now")) {
            parsed.options.now = arguments.Time();
        } else if (arguments.Accept("--seed")) {
            parsed.options.seed = arguments.Integer();
        } else if (arguments.Accept("--size")) {
            parsed.options.screenSize = ParseSize(arguments.Text());
        } else if (std::string word = arguments.Text(); word.starts_with("-") || !parsed.script.empty()) {
            throw PlaytestFailure("\"" + word + "\" was not expected");
        } else {
            parsed.script = std::move(word);
        }
    }
    return parsed;
}

void Play(const CommandLine& commandLine) {
    std::ifstream file(commandLine.script);
    // Without a name the stream has failed to open as well, which is fine because standard input
    // is used then.
    if (!commandLine.script.empty() && !file) throw PlaytestFailure("Cannot read " + commandLine.script);
    std::istream& script = commandLine.script.empty() ? std::cin : file;

    Playtest game(Vandrel(), commandLine.options);
    Driver driver(game);
    // IsFinished comes first, so that after "quit" no further line is waited for.
    for (std::string line; !driver.IsFinished() && std::getline(script, line);) {
        const std::string_view command = Trim(line);
        // Blank lines and # comments get no answer. The flush lets a program at the other end of a
        // pipe read each answer before it sends the next command.
        if (!command.empty() && !command.starts_with('#')) std::cout << driver.Run(command).ToString() << std::endl;
    }
}

}  // namespace
}  // namespace vandrel

int main(int count, char** words) {
    using namespace vandrel;
    try {
        Play(ParseCommandLine(Arguments(std::vector<std::string>(words + 1, words + count))));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "vandrel-play: " << failure.what() << "\n" << kUsage << "\n";
        return kExitBadUsage;
    }
}
