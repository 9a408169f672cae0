/*
 * Passes notifications to the device's service under one channel, which is registered once per
 * instance along with the request for permission. ScheduleNotifications sets up first and logs a
 * failure to schedule, whereas the static methods go straight to the service.
 */
#include "game/core/notification_script.h"

#include "engine/device/log.h"
#include "engine/device/services.h"
#include "engine/math/format.h"

namespace vandrel {

void NotificationScript::OnStart() {
    // The flag belongs to each object, so without this check a duplicate of the singleton would
    // register and ask again.
    if (Instance() == this) InitializeNotifications();
}

void NotificationScript::InitializeNotifications() {
    // Sets the flag and tests its old value in one step, so OnStart and ScheduleNotifications may
    // both call this in either order.
    if (std::exchange(initialized, true)) return;
    NotificationService& service = *Device().notifications;
    service.RegisterChannel(kChannel, "Notifications", "Main notifications");
    Log::Info("InitializeNotifications");
    service.RequestPermission();
    Log::Info(Format("Permission result: {0}", service.HasPermission() ? "Granted" : "Denied"));
}

void NotificationScript::ScheduleNotifications(const std::string& title, const std::string& message, int minutes) {
    InitializeNotifications();
    try {
        Schedule(title, message, minutes);
    } catch (const std::exception& failure) {
        Log::Info(Format("Notification not scheduled: {0}", failure.what()));
    }
}

void NotificationScript::Schedule(const std::string& title, const std::string& message, int minutes) {
    // Minutes count from the present moment: 90 becomes 5400 seconds. Exceptions pass through to
    // the caller.
    Device().notifications->Schedule(
        {.channel = kChannel, .title = title, .text = message, .localTime = Clock::Now().AddSeconds(60.0 * minutes)});
}

void NotificationScript::ScheduleNotificationSpecficTime(const std::string& title, const std::string& message) {
    constexpr int kDelayMinutes = 3 * 60;
    Schedule(title, message, kDelayMinutes);
}

// Cancelling concerns notifications still to come; the Dismiss calls below concern those already
// delivered.
void NotificationScript::CancelAllScheduledNotifications() { Device().notifications->CancelAll(); }
void NotificationScript::CancelAllScheduledNotifications(int id) { Device().notifications->Cancel(id); }
void NotificationScript::CancelAllDeliveredNotifications() { Device().notifications->DismissAll(); }
void NotificationScript::CancelAllDeliveredNotifications(int id) { Device().notifications->Dismiss(id); }

}  // namespace vandrel
