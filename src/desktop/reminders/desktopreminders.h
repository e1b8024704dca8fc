#pragma once

#include "desktop/reminders/desktopnotificationchannel.h"
#include "desktop/reminders/trayresident.h"

#include <QObject>
#include <functional>
#include <memory>

class QWindow;
class TheState;

// The desktop's reminders: the channel that shows them (the notification service on Linux, the
// tray's messages on Windows), "Mark done" and a click on a reminder, and the tray that keeps
// the program running for them when the window is closed.
class DesktopReminders final : public QObject {
    Q_OBJECT
public:
    // `russian` picks the language of the texts of ours; it may be called at any time.
    explicit DesktopReminders(std::function<bool()> russian, QObject* parent = nullptr);

    // For the platform, before the state is built: the state sets the schedules through it.
    std::shared_ptr<NotificationChannel> channel() const { return m_channel; }
    // Starts showing reminders for the habits of `state`, which must outlive this object.
    void start(TheState* state);
    void attachWindow(QWindow* window);

    // Starts `channel` for the habits of `state`: "Mark done" tracks today's step.
    static void startFor(DesktopNotificationChannel* channel, TheState* state,
                         std::function<bool()> russian);
    // What a due schedule shows, by the habit as it is now: nothing for a habit that is gone,
    // archived or finished, or whose step of today is already open.
    static DesktopNotificationChannel::Content contentFor(TheState* state,
                                                          std::function<bool()> russian);

Q_SIGNALS:
    // The user asked for the window (a click on a reminder, the tray's "Open").
    void openRequested();

private Q_SLOTS:
    void onPrepareForSleep(bool sleeping);
    void watchSleepWhenScheduled();

private:
    std::function<bool()> m_russian;
    std::shared_ptr<DesktopNotificationChannel> m_channel;
    TrayResident* m_tray;
    bool m_watchingSleep = false;
};
