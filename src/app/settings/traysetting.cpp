/*
 * Reads the tray preference once, at construction, then writes each real change through to
 * DesktopPrefs before announcing it.
 */
#include "traysetting.h"

#include "platform_stub/desktopprefs.h"

TraySetting::TraySetting(QObject* parent)
    : QObject(parent)
    , m_keepRunning(DesktopPrefs::keepRunningInTray()) {}

void TraySetting::setKeepRunning(bool keep) {
    if (keep == m_keepRunning)
        return;
    m_keepRunning = keep;
    DesktopPrefs::setKeepRunningInTray(keep);
    Q_EMIT keepRunningChanged();
}
