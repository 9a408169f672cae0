#pragma once

#include <string>

#include "game/core/singleton.h"

namespace vandrel {

/// Sets up the device's local notifications, and posts them for whatever a scene wires to it.
class NotificationScript : public PersistentSingleton<NotificationScript> {
public:
    static constexpr const char* kChannel = "default";

    /// Registers the channel and asks for permission. Does nothing the second time.
    void InitializeNotifications();
    /// Schedule, after setting up if need be. A failure is only logged.
    void ScheduleNotifications(const std::string& title, const std::string& message, int minutes);

    static void Schedule(const std::string& title, const std::string& message, int minutes);
    /// Three hours from now.
    static void ScheduleNotificationSpecficTime(const std::string& title, const std::string& message);
    static void CancelAllScheduledNotifications();
    static void CancelAllScheduledNotifications(int id);
    static void CancelAllDeliveredNotifications();
    static void CancelAllDeliveredNotifications(int id);

    void OnStart() override;

private:
    bool initialized = false;
};

}  // namespace vandrel
