#include "engine/device/desktop_services.h"

#include <gmock/gmock.h>

#include "engine/device/files.h"
#include "engine/device/json.h"
#include "engine/math/strings.h"

namespace vandrel {
namespace {

TEST(AnalyticsFile, KeepsTheNewestEventsWithinItsSize) {
    AnalyticsFile analytics;
    const std::string padding(1000, 'x');
    for (int number = 0; number < 1000; ++number) {
        // The line break in the id must be escaped, since each event has to stay on one line for
        // the split below to find the last.
        analytics.Send({.id = "mode:\n" + padding, .value = number, .fields = {{"status", "start"}}});
    }
    const std::string newest = Files::Read(AnalyticsFile::kFile);
    EXPECT_LT(newest.size() + Files::Read(AnalyticsFile::kOlderFile).size(), 2 * AnalyticsFile::kMaxBytes + 2000);
    const Json last = Json::Parse(Split(Trim(newest), '\n').back()).value();
    EXPECT_EQ(last["value"].AsInt(), 999);
    EXPECT_EQ(last["fields"].ToString(), R"({"status": "start"})");
}

TEST(NotificationSchedule, OutlastsARestartUntilCancelledOrDue) {
    const auto inHours = [](int hours) {
        return Notification{.title = std::to_string(hours), .localTime = Clock::Now().AddSeconds(hours * 3600)};
    };
    // The temporary is gone after this line, yet its id must still cancel the entry through
    // another object.
    const int first = NotificationSchedule().Schedule(inHours(5));
    NotificationSchedule restarted;
    restarted.Schedule(inHours(1));
    restarted.Schedule(inHours(3));
    EXPECT_EQ(restarted.Scheduled().size(), 3u);

    restarted.Cancel(first);
    Clock::Advance(2 * 3600);
    // The five-hour entry was cancelled and the one-hour entry is past after two hours, which
    // leaves the three-hour one.
    EXPECT_THAT(restarted.Scheduled(), testing::ElementsAre(testing::Field(&Notification::title, "3")));
    restarted.CancelAll();
    EXPECT_TRUE(NotificationSchedule().Scheduled().empty());
}

TEST(DesktopStore, OpensOnlyWebAndMailLinks) {
    // Accepted links go only to the check, while refused ones go through OpenLink itself.
    for (const char* url : {"https://example.com/?a=1&b=$(x)", "HTTP://example.com", "mailto:a@example.com"}) {
        EXPECT_TRUE(DesktopStore::IsSafeLink(url)) << url;
    }
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "--help", " https://a", "https://a\nb"}) {
        EXPECT_FALSE(DesktopStore().OpenLink(url)) << url;
    }
}

TEST(DeviceId, StaysWhatItFirstWas) {
    EXPECT_EQ(StoredDeviceId("first"), "first");
    // The argument counts only while no id is stored.
    EXPECT_EQ(StoredDeviceId("second"), "first");
}

}  // namespace
}  // namespace vandrel
