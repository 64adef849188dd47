// The local notifications that invite the player back.
#pragma once

#include "services/providers/messaging.h"
#include "shell/shell.h"

namespace services {

class NotificationManager {
public:
    /// `provider` is null where the device schedules no notifications.
    NotificationManager(shell::Shell& shell, LocalNotifications* provider) : shell(shell), provider(provider) {}

    /// Replaces the whole schedule, so that the reminders count from now. The first call of all has the one-day
    /// reminder's turn saved as taken, also where there is no provider to schedule it.
    void setReminders();

private:
    void schedule(std::chrono::days delay, const std::string& text);

    shell::Shell& shell;
    LocalNotifications* provider;
};

}  // namespace services
