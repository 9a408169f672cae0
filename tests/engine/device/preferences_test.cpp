/*
 * Checks that saved preferences survive restarts, crashes, failed writes and damaged files. A step
 * observer on the file layer interrupts a save at a chosen step, and child processes die or read
 * the disk without disturbing the values the parent holds in memory. The tests first count the
 * steps of a save, then repeat the same save with a break at each one.
 */
#include <filesystem>

#include <unistd.h>

#include "engine/device/files.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using PreferencesTest = EngineTest;
using testing::AnyOf;

constexpr const char* kFile = "preferences.json";

int CoinsAfterRestart() {
    // Reloading drops the values in memory, so the answer comes from what was stored.
    Preferences::Reload();
    return Preferences::GetInt("Coins");
}

/// Makes the given step of the coming writes do something else first; -1 only counts them.
std::shared_ptr<int> InterruptStep(int step, Action interruption) {
    auto steps = std::make_shared<int>();
    Files::SetStepObserver([=](std::string_view, std::string_view) {
        // The count rises before the interruption runs, so an interruption that throws happens
        // once and later steps pass. With -1 no step matches, and the empty action is never
        // called.
        if ((*steps)++ == step) interruption();
    });
    return steps;
}

int StepsOfASave() {
    // The first store makes the counted one replace an existing file, as in the tests below. The
    // values differ because storing an unchanged value takes no steps.
    Preferences::StoreInt("Coins", -1);
    const auto steps = InterruptStep(-1, nullptr);
    Preferences::StoreInt("Coins", -2);
    return *steps;
}

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    Preferences::SetInt("int", std::numeric_limits<int>::min());
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("endless", -kInfinity);
    Preferences::StoreString("a \"key\"", "två\nrader");
    // Set after the last Store, which had written the earlier values along with its own, so this
    // one is lost on reload.
    Preferences::SetInt("unsaved", 1);
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("int"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    // A whole float stays a float on disk, so asking for an int gives the fallback 7.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetFloat("endless"), -kInfinity);
    EXPECT_EQ(Preferences::GetString("a \"key\""), "två\nrader");
    EXPECT_FALSE(Preferences::Has("unsaved"));

    Preferences::RemoveAll();
    Preferences::Save();
    Preferences::Reload();
    EXPECT_FALSE(Preferences::Has("int"));
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(PreferencesTest, SavingWhatIsAlreadyStoredTouchesNothing) {
    Preferences::StoreInt("Coins", 5);
    const auto steps = InterruptStep(-1, nullptr);
    Preferences::StoreInt("Coins", 5);
    // Removing a missing key changes nothing, so the following Save has nothing to write.
    Preferences::Remove("missing");
    Preferences::Save();
    EXPECT_EQ(*steps, 0);
}

TEST_F(PreferencesTest, DyingAtAnyStepOfASaveLeavesTheLastValues) {
    const int steps = StepsOfASave();
    // Without this, an observer that saw no steps would let the loop below pass without testing
    // anything.
    ASSERT_GE(steps, 4);
    for (int step = 0; step < steps; ++step) {
        Preferences::StoreInt("Coins", 100 + step);
        // Twice over, since the second attempt starts from the first one's leavings.
        for (int attempt = 0; attempt < 2; ++attempt) {
            InChildProcess([step] {
                // _exit skips destructors and flushing, much like a sudden death of the process.
                InterruptStep(step, [] { _exit(EXIT_SUCCESS); });
                Preferences::StoreInt("Coins", 999);
            });
            // Either value is right, depending on whether the new file had taken its place before
            // the death; a mixture or a zero is not.
            EXPECT_THAT(CoinsAfterRestart(), AnyOf(100 + step, 999)) << "step " << step;
        }
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(PreferencesTest, AFailureAtAnyStepWarnsKeepsTheOldValuesAndIsMadeUpFor) {
    const int steps = StepsOfASave();
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        Preferences::StoreInt("Coins", 1);
        InterruptStep(step, [] { throw FileError("the disk is full"); });
        Preferences::StoreInt("Coins", 2);
        // The count grows by one a round, because the successful save that ends each round lets
        // the next failure warn again.
        EXPECT_EQ(Logged("the disk is full"), step + 1);
        // The child reads the disk, where 1 must remain, while the parent keeps its unsaved 2.
        InChildProcess([] { EXPECT_EQ(CoinsAfterRestart(), 1); });

        InterruptStep(step, [] { throw FileError("still full"); });
        Preferences::StoreInt("Coins", 3);
        Files::SetStepObserver(nullptr);
        // The value is unchanged since the failed store, yet Save must still write it, since it
        // never reached the disk.
        Preferences::Save();
        EXPECT_EQ(CoinsAfterRestart(), 3);
    }
    EXPECT_EQ(Logged("still full"), 0) << "One warning is enough";
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheBackupTakesOver) {
    int number = 0;
    // The last text is valid JSON but lacks the typed form of a stored value, so it counts as
    // damaged too.
    for (const char* damage : {"", "{\"Coins\": {\"in", "[1]", "{\"Coins\": 3}"}) {
        Preferences::StoreInt("Coins", 10 + ++number);
        // This second store pushes the previous value into the backup: in the first round the
        // backup holds 11 and the file 99.
        Preferences::StoreInt("Coins", 99);
        Files::Write(kFile, damage);

        EXPECT_EQ(CoinsAfterRestart(), 10 + number);
        EXPECT_EQ(Files::Read("preferences.damaged-" + std::to_string(number) + ".json"), damage);
        EXPECT_EQ(Logged("is damaged"), number);
    }
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsNeverOverwritten) {
    Files::Write(kFile, "precious");
    // Step 0 is the attempt to move the damaged file aside during the reload.
    InterruptStep(0, [] { throw FileError("busy"); });
    EXPECT_EQ(CoinsAfterRestart(), 0);
    Preferences::StoreInt("Coins", 1);
    // A second store shows that the file stays protected after the first one.
    Preferences::StoreInt("Coins", 2);
    EXPECT_EQ(Files::Read(kFile), "precious");
}

TEST_F(PreferencesTest, TheGameRunsOnInAnUnwritableFolder) {
    Files::Write("a-file", "");
    // A folder cannot be made beneath a plain file, so each save fails whatever rights the user
    // has.
    Files::SetDataFolder(Files::DataFolder() + "/a-file/data");
    Preferences::Reload();
    for (int coins = 1; coins <= 3; ++coins) Preferences::StoreInt("Coins", coins);
    EXPECT_EQ(Preferences::GetInt("Coins"), 3);
    EXPECT_EQ(Logged("not saved"), 1);
}

TEST_F(PreferencesTest, TheLastOfManyBackgroundSavesIsWrittenBeforeQuitting) {
    Preferences::SetBackgroundSaving(true);
    for (int coins = 1; coins <= 500; ++coins) Preferences::StoreInt("Coins", coins);
    Quit();
    // Read in a child, straight from disk, to show that quitting waited for the final value.
    InChildProcess([] { EXPECT_EQ(CoinsAfterRestart(), 500); });
}

TEST(Files, NamesCannotLeaveTheirFolder) {
    for (const char* name : {"../escaped", "/tmp/escaped", "..", ""}) {
        EXPECT_THROW(Files::Write(name, "x"), FileError) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(Files::DataFolder()));
    EXPECT_TRUE(Files::ReadAsset("fonts/Lato-Bold.ttf"));
    // The path starts in a real asset folder and then climbs out, so checking only its beginning
    // would let it through.
    EXPECT_FALSE(Files::ReadAsset("fonts/../../CMakeCache.txt"));
}

}  // namespace
}  // namespace vandrel
