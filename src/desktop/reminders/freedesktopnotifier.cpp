/*
 * Turns a reminder into a Notify call on the session bus and turns the service's signals back into
 * presenter signals. The service answers Notify later with an id of its own, so two maps are
 * filled together when that reply arrives: one leads from reminder to id, for replacing and
 * withdrawing, the other from id to reminder and habit, for clicks. NotificationClosed empties
 * both again. Every method that needs to open the bus does so through bus(), which also subscribes
 * to the signals.
 */
#include "freedesktopnotifier.h"

#include "startup/logutil.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QPointer>

namespace {

// The "image-data" hint: a raw picture the service paints beside the text.
struct NotificationImage {
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = false;
    int bitsPerSample = 8;
    int channels = 3;
    QByteArray data;
};

// The order of the fields written here is the wire signature, (iiibiiay), that the service
// expects; the reading operator below must keep the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const NotificationImage& image) {
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

// Registering the type with Qt D-Bus needs this reading direction too, although show() just writes
// images.
const QDBusArgument& operator>>(const QDBusArgument& argument, NotificationImage& image) {
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

} // namespace

// Must stand at global scope and before the first QVariant::fromValue of the type, hence the break
// between the two unnamed namespaces.
Q_DECLARE_METATYPE(NotificationImage)

namespace {

constexpr int imageSide = 32;
// Urgency "normal"; the reminder stays until the service's own timeout.
constexpr int expireDefault = -1;

// A square of the habit's colour: its start colour stands for the habit everywhere else too.
NotificationImage colourSquare(quint32 argb) {
    NotificationImage image;
    image.width = imageSide;
    image.height = imageSide;
    // Three bytes a pixel and no padding: 32 * 3 = 96 bytes a row, 3072 for the whole square.
    image.rowStride = imageSide * 3;
    // The alpha byte is dropped, in line with hasAlpha = false: 0xFF3366CC becomes the bytes 33,
    // 66, CC in the order red, green, blue.
    const char pixel[3] = {char((argb >> 16) & 0xff), char((argb >> 8) & 0xff), char(argb & 0xff)};
    image.data.reserve(imageSide * imageSide * 3);
    for (int i = 0; i < imageSide * imageSide; ++i)
        image.data.append(pixel, 3);
    return image;
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(std::function<QDBusConnection()> connectBus,
                                         const QString& appName, QObject* parent)
    : ReminderPresenter(parent)
    , m_connectBus(std::move(connectBus))
    , m_appName(appName) {}

QDBusConnection& FreedesktopNotifier::bus() {
    if (m_bus)
        return *m_bus;
    // Has to happen before an image is sent, since Qt D-Bus cannot marshal a type it does not
    // know.
    qDBusRegisterMetaType<NotificationImage>();
    // Kept even when it is not connected: the next call returns the same connection and does not
    // ask m_connectBus again.
    m_bus.emplace(m_connectBus ? m_connectBus() : QDBusConnection(QString()));
    if (m_bus->isConnected()) {
        // From whichever process owns the service name: the signals are matched to the ids sent.
        m_bus->connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                       SLOT(onActionInvoked(uint, QString)));
        m_bus->connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(onNotificationClosed(uint, uint)));
    }
    return *m_bus;
}

// True means the call was sent, not that the service accepted it; a refusal comes later, in the
// reply handler, and is logged there.
bool FreedesktopNotifier::show(const ShownReminder& reminder) {
    QDBusConnection& connection = bus();
    if (!connection.isConnected()) {
        skipWithLog(QStringLiteral("there is no session bus"));
        return false;
    }
    QDBusConnectionInterface* busInterface = connection.interface();
    // A service may also be started on demand by the bus.
    if (busInterface && !busInterface->isServiceRegistered(service).value()) {
        // Reached when the service is not running. A name in this list is enough to go on, because
        // the Notify call itself then makes the bus start the service.
        const QDBusReply<QStringList> activatable = connection.call(QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListActivatableNames")));
        if (!activatable.isValid() || !activatable.value().contains(service)) {
            skipWithLog(QStringLiteral("no notification service runs on the session bus"));
            return false;
        }
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // A flat list of key and label pairs: "default" is the click on the notification itself,
    // "mark_done" the button.
    const QStringList actions{defaultAction, reminder.title, markDoneAction,
                              reminder.markDoneLabel};
    QVariantMap hints;
    hints.insert(QStringLiteral("image-data"), QVariant::fromValue(colourSquare(reminder.color)));
    hints.insert(QStringLiteral("category"), QStringLiteral("reminder"));
    // The second argument is the id to replace. A reminder still on screen as 42 sends 42 and is
    // updated in place; one not on screen sends 0 and gets a new notification.
    call << m_appName << m_onScreen.value(reminder.id, 0u) << QString() << reminder.title
         << reminder.body << actions << hints << qint32(expireDefault);
    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
    // Copied into the lambda, as the caller's reminder may be gone when the reply arrives.
    const Shown shown{reminder.id, reminder.habitId};
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, shown](QDBusPendingCallWatcher* finished) {
                // The watcher is a child of the notifier, so without this one would pile up for
                // each reminder until the notifier is destroyed.
                finished->deleteLater();
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    skipWithLog(QStringLiteral("the notification service refused: ") +
                                reply.error().message());
                    return;
                }
                const uint id = reply.value();
                // Both maps change together, here and in onNotificationClosed; a click is
                // recognised by the second one.
                m_onScreen.insert(shown.reminderId, id);
                m_byNotification.insert(id, shown);
            });
    return true;
}

void FreedesktopNotifier::withdraw(qint64 reminderId) {
    const auto it = m_onScreen.constFind(reminderId);
    // Nothing is on screen before the first reminder, so the bus is there by now.
    if (it == m_onScreen.constEnd() || !m_bus || !m_bus->isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface,
                                                       QStringLiteral("CloseNotification"));
    // The map entries stay until the service reports the closing through NotificationClosed.
    call << *it;
    m_bus->asyncCall(call);
}

void FreedesktopNotifier::withdrawAll() {
    const QList<qint64> ids = m_onScreen.keys();
    for (qint64 id : ids)
        withdraw(id);
}

void FreedesktopNotifier::onActionInvoked(uint notificationId, const QString& action) {
    const auto it = m_byNotification.constFind(notificationId);
    // An id that is not in the map belongs to no reminder recorded here and is ignored.
    if (it == m_byNotification.constEnd())
        return;
    if (action == markDoneAction)
        Q_EMIT markDoneRequested(it->habitId);
    else if (action == defaultAction)
        Q_EMIT openRequested();
}

void FreedesktopNotifier::onNotificationClosed(uint notificationId, uint) {
    const auto it = m_byNotification.constFind(notificationId);
    if (it == m_byNotification.constEnd())
        return;
    // This must come before the erase, which invalidates the iterator that reminderId is read
    // through.
    m_onScreen.remove(it->reminderId);
    m_byNotification.erase(it);
}

void FreedesktopNotifier::skipWithLog(const QString& why) {
    if (m_loggedSkip)
        return;
    // One flag serves every reason: after a missing bus was logged, a later refusal by the service
    // stays silent.
    m_loggedSkip = true;
    LogUtil::d(QStringLiteral("Reminders are not shown: ") + why);
}
