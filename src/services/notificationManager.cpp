/*
 * Cancels the pending reminders and schedules new ones, up to 28 days ahead.
 */
#include "services/notificationManager.h"

namespace services {
namespace {

// Puts the total in place of every '@': "@ bars" with 12 becomes "12 bars".
std::string withTotal(std::string_view text, int total) {
    std::string filled;
    for (const char letter : text) filled += letter == '@' ? std::to_string(total) : std::string(1, letter);
    return filled;
}

}  // namespace

void NotificationManager::setReminders() {
    if (provider) provider->cancelAll();

    core::Progress& progress = shell.data.progress;
    if (!progress.hasShownFirstNotification) {
        // Marked and saved before scheduling, so later calls skip this reminder and begin at two
        // days.
        progress.hasShownFirstNotification = true;
        shell.data.jsonHandler.save();
        schedule(std::chrono::days(1), shell.languageManager.getString(core::TextKey::notification24));
    }
    const auto text =
        withTotal(shell.languageManager.getString(core::TextKey::notificationOther), progress.totalFullBars);
    // The total was filled in above, so all four show its value at this call.
    for (const int days : {2, 4, 7, 28}) schedule(std::chrono::days(days), text);
}

void NotificationManager::schedule(std::chrono::days delay, const std::string& text) {
    if (provider) {
        provider->schedule({.delay = delay, .alert = text, .sound = shell.platform.soundFormat.path("UI_Optimum")});
    }
}

}  // namespace services
