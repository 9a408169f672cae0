/*
 * Sets up the shared test device and the fixtures, and plays earlier runs in forked child
 * processes. Parent and child meet only in the data folder and the exit status: the child leaves
 * its preferences on disk, and the parent reads them again once it has ended.
 */
#include "support/fixtures.h"

#include <sys/wait.h>
#include <unistd.h>

#include "content/game_definition.h"
#include "engine/device/files.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

class TestDevice final : public testing::Environment {
public:
    void SetUp() override {
        Files::SetDataFolder(folder.emplace().Path());
        Files::SetSyncing(false);
        Clock::Set(TestStartTime());
        SeedRandom(1);
        Device().info.uniqueId = "test";
    }
    void TearDown() override { folder.reset(); }

private:
    std::optional<TemporaryFolder> folder;
};

const testing::Environment* const kTestDevice = testing::AddGlobalTestEnvironment(new TestDevice);

}  // namespace

std::set<std::string, std::less<>> CatalogueKeys() {
    std::set<std::string, std::less<>> keys;
    for (const std::string& line : Split(Files::ReadAsset("Localization/en.keys").value_or(""), '\n')) {
        // A line without a tab is kept whole, since substr then runs to the end.
        keys.insert(line.substr(0, line.find('\t')));
    }
    return keys;
}

void InChildProcess(const Action& body) {
    // Output still buffered at the fork would be copied and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        EXPECT_NO_THROW(body());
        std::fflush(nullptr);
        // Skips destructors and exit handlers, so the child cannot delete the temporary folder
        // that the parent still uses.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0) << "The child process failed or crashed";
    Preferences::Reload();
}

PlaytestFixture::PlaytestFixture(GameDefinition game)
    : Playtest(std::move(game), {.dataFolder = Files::DataFolder(), .now = TestStartTime()}) {}

// For a fixture that overrides TearDown.
PlaytestFixture::~PlaytestFixture() { PlaytestFixture::TearDown(); }

void PlaytestFixture::TearDown() {
    Quit();
    ExpectNoExceptions();
}

void PlaytestFixture::ExpectNoExceptions() { EXPECT_THAT(TakeExceptions(), testing::IsEmpty()); }

EngineTest::EngineTest() : PlaytestFixture({.firstScene = kEmptyScene}) {
    Scenes::Register(kEmptyScene, {.build = [] {}});
    Start();
}

void EngineTest::LoadScene(std::string name, Action build) {
    Scenes::Register(name, {.build = std::move(build)});
    Start(name);
}

PlayTest::PlayTest() : PlaytestFixture(Vandrel()) {}

void PlayTest::EarlierRun(const Action& run, Ending ending) {
    ASSERT_FALSE(HasStarted()) << "An earlier run comes before Start";
    // The parent reloads its preferences afterwards, which would drop whatever the test had set
    // but not yet saved.
    Preferences::Save();
    InChildProcess([&] {
        run();
        if (ending == Ending::Quit) Quit();
        ExpectNoExceptions();
    });
}

}  // namespace vandrel
