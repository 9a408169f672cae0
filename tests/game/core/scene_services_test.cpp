/*
 * Runs components that serve a whole scene and checks that repeated use neither sets them up twice
 * nor loses a call. Scenes and frames are advanced by hand, so work left to a later frame shows
 * only after Frames.
 */
#include "game/core/notification_script.h"
#include "game/core/reviews.h"
#include "game/core/subject.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using SceneServicesTest = EngineTest;

TEST_F(SceneServicesTest, NotificationsAreSetUpOnceEvenWhenScheduledBeforeTheFirstFrame) {
    Object::Create("First").Add<NotificationScript>().ScheduleNotifications("Eggs", "They miss you", 90);
    Object::Create("Second").Add<NotificationScript>();
    Frames(2);
    EXPECT_EQ(Logged("InitializeNotifications"), 1);
    const auto scheduled = Device().notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    // The delay is given in minutes, 90 here, and compared in seconds.
    EXPECT_NEAR(scheduled[0].localTime.SecondsSince(Clock::Now()), 90 * 60, 2);
}

TEST_F(SceneServicesTest, ReviewRequestsShareOnePersistentObject) {
    Reviews::RequestStoreReview();
    LoadScene("Next");
    Reviews::RequestStoreReview();
    Frames(2);
    EXPECT_EQ(Recorded().reviewRequests, 2);
    EXPECT_EQ(ObjectsNamed("Reviews").size(), 1u);
}

TEST_F(SceneServicesTest, AnObserverIsNotifiedAsOftenAsItIsListed) {
    struct Counter final : IObserver {
        int count = 0;
        void OnNotify() override { ++count; }
    };
    const auto counter = std::make_shared<Counter>();
    Subject& subject = Object::Create("Subject").Add<Subject>();
    subject.AddObserver(std::make_shared<Counter>());
    // Listed twice, the counter gets 2 from the first round. Removing takes away one entry of this
    // very observer, so the second round adds 1 and the sum is 3.
    subject.AddObserver(counter);
    subject.AddObserver(counter);
    subject.NotifyObservers();
    subject.RemoveObersver(*counter);
    subject.NotifyObservers();
    EXPECT_EQ(counter->count, 3);
}

}  // namespace
}  // namespace vandrel
