/*
 * Drives JsonSaver through its file steps and checks which record a later start finds. Arrange
 * puts chosen texts into "save" and "save.bak", TroubleAt hooks the step observer of Files to
 * throw or to end the process, and NextStart loads with a new saver. The observer stays set
 * between calls, so Arrange and NextStart clear it before they touch a file.
 */
#include "game/core/json_saver.h"

#include <climits>

#include <unistd.h>

#include "engine/device/files.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using JsonSaverTest = EngineTest;
using testing::AnyOf;

const GameDataStore kOld{.currency = 500, .completedLevels = {{"1", 2}}};
const GameDataStore kNew{.currency = 650, .gemsCurrency = 3};
constexpr const char* kGarbage = "\xff\xfe garbage";

void Arrange(const std::string& save, const std::string& backup) {
    Files::SetStepObserver({});
    Files::Write("save", save);
    Files::Write("save.bak", backup);
}

/// Does `trouble` at each of the file steps from `first` to `last`.
void TroubleAt(int first, int last, Action trouble) {
    // The count starts at -1 and goes up before it is compared, so the first file step is 0:
    // TroubleAt(2, 2, Fail) fails the third step only.
    Files::SetStepObserver([=, step = -1](std::string_view, std::string_view) mutable {
        if (++step >= first && step <= last) trouble();
    });
}

void Fail() { throw FileError("The disk is full"); }

std::optional<GameDataStore> NextStart() {
    Files::SetStepObserver({});
    return JsonSaver("save").Load();
}

TEST_F(JsonSaverTest, WritesTheRecordAndKeepsThePreviousOne) {
    JsonSaver saver("save");
    saver.Save(kOld);
    EXPECT_EQ(Files::Read("save"),
              R"({"masterVolume":1.0,"sfxVolume":1.0,"musicVolume":1.0,"currency":500,"gemsCurrency":10,)"
              R"("rewardAdCurrency":0,"spinCurrency":1,"completedLevels":[{"id":"1","numberOfStars":2}]})");
    EXPECT_FALSE(Files::Exists("save.bak"));

    saver.Save(kNew);
    EXPECT_EQ(Files::Read("save.bak"), kOld.ToJson());
    EXPECT_FALSE(Files::Exists("save.tmp"));
    EXPECT_EQ(NextStart(), kNew);

    Files::Remove("save");
    EXPECT_EQ(NextStart(), std::nullopt) << "A backup alone is not used";
}

TEST_F(JsonSaverTest, ASaveThatFailsOrDiesAtAnyStepLeavesTheOldWalletOrTheNew) {
    int steps = 0;
    Arrange(kOld.ToJson(), kGarbage);
    // A run without trouble just counts the steps, so that the loop below can strike at each of
    // them.
    TroubleAt(0, INT_MAX, [&] { ++steps; });
    JsonSaver("save").Save(kNew);
    ASSERT_GT(steps, 3);

    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE(step);
        Arrange(kOld.ToJson(), kGarbage);
        // A single failure is over by the time the saver writes directly, so the new record still
        // arrives.
        TroubleAt(step, step, Fail);
        JsonSaver("save").Save(kNew);
        EXPECT_EQ(Logged("Safe save failed, writing directly: The disk is full"), 1);
        EXPECT_EQ(NextStart(), kNew);

        Arrange(kOld.ToJson(), kGarbage);
        // Here the direct write fails as well, and the old record has to stay readable.
        TroubleAt(step, INT_MAX, Fail);
        JsonSaver("save").Save(kNew);
        EXPECT_EQ(Logged("kept in memory"), 1);
        EXPECT_EQ(NextStart(), kOld);

        Arrange(kOld.ToJson(), kGarbage);
        InChildProcess([&] {
            TroubleAt(step, step, [] { _exit(0); });
            JsonSaver("save").Save(kNew);
        });
        EXPECT_THAT(NextStart(), AnyOf(kOld, kNew));
        TakeLog();
    }
}

TEST_F(JsonSaverTest, ADamagedFileNeverReplacesTheOnlyGoodBackup) {
    Arrange(kGarbage, kOld.ToJson());
    JsonSaver saver("save");
    // The backup cannot be put back while every step fails, yet Load still has to return it.
    TroubleAt(0, INT_MAX, Fail);
    EXPECT_EQ(saver.Load(), kOld);

    // Only steps on "save" fail now. If the saver had copied the garbage over "save.bak" first, no
    // good record would be left.
    Files::SetStepObserver([](std::string_view, std::string_view name) {
        if (name == "save") Fail();
    });
    saver.Save(kNew);
    EXPECT_EQ(NextStart(), kOld);
}

TEST_F(JsonSaverTest, DamageFallsBackToTheBackup) {
    // The cut at 70 characters leaves "currency":650 whole, but a record that ends early is
    // refused altogether. The last text nests 100,000 brackets, which would exhaust the stack of a
    // parser that recursed without a limit.
    const std::string damaged[] = {
        "",
        " \n",
        kGarbage,
        "[1]",
        kNew.ToJson().substr(0, 70),
        R"({"currency":"many"})",
        R"({"sfxVolume":{}})",
        R"({"completedLevels":[7]})",
        R"({"completedLevels":[{"id":7}]})",
        R"({"currency":1e999})",
        "{\"a\":" + std::string(100'000, '['),
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        Arrange(text, kOld.ToJson());
        EXPECT_EQ(NextStart(), kOld);
        EXPECT_EQ(Files::Read("save"), kOld.ToJson());
        // With both files damaged nothing is restored or logged as restored, so the count at the
        // end equals the number of texts.
        Arrange(text, text);
        EXPECT_EQ(NextStart(), std::nullopt);
    }
    EXPECT_EQ(Logged("Save file was damaged; restored the backup."), std::ssize(damaged));
}

TEST(GameDataStoreTest, AbsentMembersKeepTheirDefaultsAndHugeNumbersSaturate) {
    const auto record =
        GameDataStore::FromJson("\n  {\"currency\":99999999999999999999,\"gemsCurrency\":-1e30,\"sfxVolume\":1e300}");
    const GameDataStore expected{
        .sfxVolume = std::numeric_limits<float>::max(), .currency = INT_MAX, .gemsCurrency = INT_MIN};
    EXPECT_EQ(record, expected);
    EXPECT_EQ(GameDataStore::FromJson(expected.ToJson()), expected);
}

}  // namespace
}  // namespace vandrel
