#pragma once

#include <QStringList>

// The desktop program's own preferences, kept beside the window's place and not in the store:
// they belong to this computer's session (the tray, reminders already shown today), not to the
// user's habits, and a backup restored elsewhere should not carry them.
namespace DesktopPrefs {

// Closing the window keeps the program in the tray while some habit has a reminder.
bool keepRunningInTray();
void setKeepRunningInTray(bool keep);

// Whether the user was told, once, that a closed window keeps running in the tray.
bool toldAboutTray();
void setToldAboutTray();

// Reminders already shown, one "id@yyyyMMdd" per entry.
QStringList shownReminders();
void setShownReminders(const QStringList& entries);

} // namespace DesktopPrefs
