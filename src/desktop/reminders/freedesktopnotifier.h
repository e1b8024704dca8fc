#pragma once

#include "desktop/reminders/reminderpresenter.h"

#include <QDBusConnection>
#include <QHash>
#include <functional>
#include <optional>

// Shows reminders through the desktop's notification service on the session bus, with a
// "Mark done" action and the habit's colour as the image; a click on the reminder asks for the
// window. Without a bus or a service the reminders are skipped, with one log line. The bus is
// reached on the first reminder: a program with nothing to remind of never connects to it.
class FreedesktopNotifier final : public ReminderPresenter {
    Q_OBJECT
public:
    static inline const QString service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString path = QStringLiteral("/org/freedesktop/Notifications");
    static inline const QString interface = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString markDoneAction = QStringLiteral("mark_done");
    static inline const QString defaultAction = QStringLiteral("default");

    // `connectBus` gives the session bus, or a test's own; it is asked once, when first needed.
    FreedesktopNotifier(std::function<QDBusConnection()> connectBus, const QString& appName,
                        QObject* parent = nullptr);

    bool show(const ShownReminder& reminder) override;
    void withdraw(qint64 reminderId) override;
    void withdrawAll() override;

private Q_SLOTS:
    void onActionInvoked(uint notificationId, const QString& action);
    void onNotificationClosed(uint notificationId, uint reason);

private:
    void skipWithLog(const QString& why);
    // The bus, connected and listening to the service's signals from the first call on.
    QDBusConnection& bus();

    std::function<QDBusConnection()> m_connectBus;
    std::optional<QDBusConnection> m_bus;
    QString m_appName;
    bool m_loggedSkip = false;
    // The service's id of each reminder on screen, and the reminder and habit of each such id.
    QHash<qint64, uint> m_onScreen;
    struct Shown {
        qint64 reminderId;
        qint64 habitId;
    };
    QHash<uint, Shown> m_byNotification;
};
