/*
 * Follows messages to the three places they can go: the console, a kept file and a reader
 * callback. Keeping a file moves plain information off the console, while the reader hears each
 * message either way.
 */
#include "engine/device/log.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/device/files.h"

namespace vandrel {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(Log, AKeptLogTakesTheChatterAndLeavesWarningsOnTheConsole) {
    int read = 0;
    Log::SetReader([&read](Log::Level, std::string_view) { ++read; });
    Log::KeepIn(Files::DataFolder() + "/run.log");

    // Capturing starts after the file is set, so the console text shows only what still gets
    // through.
    testing::internal::CaptureStderr();
    Log::Info("AdManager.Initialize");
    Log::Warning("No sound device");
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_THAT(console, Not(HasSubstr("AdManager")));
    EXPECT_THAT(console, HasSubstr("warning: No sound device"));
    EXPECT_EQ(Files::Read("run.log"), "AdManager.Initialize\nwarning: No sound device\n");
    EXPECT_EQ(read, 2);
    // It may tell of what the player did, so like the saves it is the player's alone.
    EXPECT_EQ(std::filesystem::status(Files::DataFolder() + "/run.log").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // An empty path ends the keeping, and information returns to the console.
    Log::KeepIn("");
    testing::internal::CaptureStderr();
    Log::Info("Permission result: Granted");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("Permission result"));
    EXPECT_EQ(read, 3);
    // The reader holds a reference to the local counter, so it must be removed before the test
    // returns.
    Log::SetReader(nullptr);
}

}  // namespace
}  // namespace vandrel
