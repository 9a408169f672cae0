/*
 * Starts the built game and its line driver through a shell, as separate processes, and checks
 * their exit codes and what they print. Each test writes the input files it needs into the data
 * folder, hands a command line to RunScript and judges the Outcome that comes back. RunScript
 * changes the environment of the test process itself, and the scripts of one test share a folder,
 * so a later script can look at what an earlier one left there.
 */
#include <filesystem>

#include <sys/wait.h>

#include "engine/device/files.h"
#include "engine/math/strings.h"
#include "support/fixtures.h"

// The programs themselves, started as a person starts them.
namespace vandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Outcome {
    int exitCode = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell script in the test's data folder, with the built programs on its path and no sound device.
Outcome RunScript(const std::string& script) {
    Files::Write("script.sh", script);
    setenv("XDG_DATA_HOME", Files::DataFolder().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    // Without these variables the programs cannot reach the desktop session the tests run in. A
    // script that needs a display brings its own, as xvfb-run does.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_RUNTIME_DIR", Files::DataFolder().c_str(), 1);
    // The programs have to be built next to the test binary, whose folder is found through the
    // Linux link /proc/self/exe.
    setenv("PROGRAMS", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
    const int status = std::system(R"(cd "$XDG_DATA_HOME" && PATH="$PROGRAMS:$PATH" sh script.sh >out 2>errors)");
    // std::system returns a wait status, in which an exit code of 1 stands as 256 on Linux, so the
    // code has to be taken out.
    return {WEXITSTATUS(status), Files::Read("out"), Files::Read("errors")};
}

TEST(ProgramsPlay, TheGameOpensItsWindowAndQuitsWhenAsked) {
    // The last command is the wait, so the script ends with the game's own exit code. Zero means
    // that the game handled the signal and left by itself; dying of SIGTERM would give 143.
    Files::Write("player.sh", R"(
        vandrel & game=$!
        window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Vandrel$') || { kill -KILL $game; exit 1; }
        xdotool windowsize --sync $window 800 500 mousemove 5 5 click 1 key w sleep 2
        kill -TERM $game
        wait $game
    )");
    const Outcome outcome = RunScript("xvfb-run -a -s '-screen 0 1280x720x24' sh player.sh");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output << outcome.errors;
    EXPECT_THAT(outcome.output + outcome.errors,
                testing::AllOf(HasSubstr("No sound device"), testing::Not(HasSubstr("exception:"))));
    EXPECT_EQ(RunScript("test -s vandrel/device-id").exitCode, 0) << "It never got to its data folder";
}

TEST(ProgramsPlay, WithoutADisplayOrGlTheGameSaysSoInOneLine) {
    // Outside a desktop session there is often no runtime folder either.
    const std::pair<const char*, const char*> cases[] = {{"timeout 60 vandrel", "no display"},
                                                         {"env -u XDG_RUNTIME_DIR timeout 60 vandrel", "no display"},
                                                         {"SDL_VIDEODRIVER=dummy vandrel", "OpenGL ES 3"}};
    // The first two cases end at the missing display, while SDL's dummy driver gets past that and
    // must fail at OpenGL instead.
    for (const auto& [script, reason] : cases) {
        const Outcome outcome = RunScript(script);
        EXPECT_EQ(outcome.exitCode, 1);
        // A single matcher in ElementsAre demands exactly one line, so extra log output fails as
        // well.
        EXPECT_THAT(Split(Trim(outcome.errors), '\n'), ElementsAre(HasSubstr(reason))) << script;
    }
}

TEST(ProgramsPlay, TheDriverAnswersEachLineAndKeepsItsDataFolder) {
    // The comment and the blank line get no answer, and neither does the command after quit. That
    // leaves four answers, two of them errors that must not spoil the exit code, since && starts
    // the second driver only after a zero.
    Files::Write("first.play", "# A comment.\nset Mark int 7\n\nwait 1\nstart Nowhere\nquit\nget Mark\n");
    const Outcome outcome =
        RunScript("vandrel-play --data data first.play && echo get Mark | vandrel-play --data data");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(Split(Trim(outcome.output), '\n'),
                ElementsAre(R"({"ok": true})", HasSubstr("not been started"), HasSubstr("Nowhere"), R"({"ok": true})",
                            R"({"ok": true, "value": 7})"));
}

TEST(ProgramsPlay, TheDriverRefusesABadCommandLine) {
    for (const std::string bad : {"--fast", "--size 1280", "--now noon", "missing.play"}) {
        const Outcome outcome = RunScript("vandrel-play " + bad + " </dev/null");
        EXPECT_EQ(outcome.exitCode, 2) << bad;
        EXPECT_THAT(outcome.errors, StartsWith("vandrel-play: "));
    }
}

using RestartPlay = PlayTest;

TEST_F(RestartPlay, QuittingSavesThePreferencesAndDyingDoesNot) {
    // The returned closure outlives this call, so it copies the key pointer.
    const auto mark = [this](const char* key) {
        return [this, key] {
            Start();
            Preferences::SetFlag(key, true);
        };
    };
    EarlierRun(mark("Quit"));
    EarlierRun(mark("Killed"), Ending::Killed);
    Start();
    EXPECT_TRUE(Preferences::GetFlag("Quit"));
    EXPECT_FALSE(Preferences::GetFlag("Killed"));
}

}  // namespace
}  // namespace vandrel
