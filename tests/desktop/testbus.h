#pragma once

// A session bus of the test's own, and the desktop's notification service on it.

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The desktop's notification service as far as the program uses it: records every Notify.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    static inline const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");

    struct Call {
        QString appName;
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QStringList hintKeys;
    };
    QList<Call> calls;
    QList<uint> closed;
    uint lastId = 0;

public Q_SLOTS:
    uint Notify(const QString& appName, uint replacesId, const QString&, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
        calls.append({appName, replacesId, summary, body, actions, hints.keys()});
        return ++lastId;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
};

// Starts a session bus daemon of the test's own and returns its address; empty when it would not
// start (the caller fails or skips).
inline QString startTestBus(QProcess& daemon) {
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    if (!daemon.waitForStarted())
        return {};
    while (!daemon.canReadLine())
        if (!daemon.waitForReadyRead(10000))
            return {};
    return QString::fromUtf8(daemon.readLine()).trimmed();
}
