#pragma once

#include <string>
#include <vector>

#include "engine/device/clock.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Three reminders wait on the device while the game is away: tomorrow's daily challenges, the story two days on and
/// the next weekly race. They are scheduled on every suspend and quit and cancelled on every return, so that nobody
/// who is playing receives one.
class GameNotifications : public Component {
public:
    static constexpr const char* IdsKey = "Notif_Ids";
    static constexpr const char* AskedKey = "Notif_Asked";

    struct Reminder {
        std::string title;
        std::string text;
        DateTime fireTime;
    };

    static inline Ref<GameNotifications> Instance;
    static inline int LastScheduledCount = 0;

    /// A start-up hook.
    static void Boot();
    /// What would be scheduled at the local time `now`, in order.
    static std::vector<Reminder> Plan(DateTime now);

    bool IsReady() const { return ready; }

private:
    void OnStart() override;
    void OnSuspend(bool suspended) override;
    void OnQuit() override;

    void ScheduleAll();
    static void CancelOurs();

    bool ready = false;
};

}  // namespace vandrel
