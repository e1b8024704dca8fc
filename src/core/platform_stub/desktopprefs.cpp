/*
 * Keeps a few desktop settings in a per-user INI file, each getter supplying the value that holds
 * before anything was saved.
 */
#include "desktopprefs.h"

#include <QSettings>
#include <memory>

namespace {

// Each call opens a fresh object that dies at the end of the caller's statement; its destructor
// writes pending changes out.
std::unique_ptr<QSettings> prefs() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("TopWork"), QStringLiteral("desktop"));
}

const QString keepRunningKey = QStringLiteral("tray/keepRunning");
const QString toldKey = QStringLiteral("tray/told");
const QString shownKey = QStringLiteral("reminders/shown");

} // namespace

namespace DesktopPrefs {

bool keepRunningInTray() {
    // On until the user turns it off.
    return prefs()->value(keepRunningKey, true).toBool();
}

void setKeepRunningInTray(bool keep) {
    prefs()->setValue(keepRunningKey, keep);
}

bool toldAboutTray() {
    return prefs()->value(toldKey, false).toBool();
}

void setToldAboutTray() {
    prefs()->setValue(toldKey, true);
}

QStringList shownReminders() {
    return prefs()->value(shownKey).toStringList();
}

void setShownReminders(const QStringList& entries) {
    prefs()->setValue(shownKey, entries);
}

} // namespace DesktopPrefs
