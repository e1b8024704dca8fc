// The tray that keeps the program running, on a session bus of the test's own: the platform's
// StatusNotifierItem registers with the tray host of a panel of the test's, which reads its menu
// and clicks it over the bus as a desktop panel does; its messages reach the panel's notification
// server. The panel runs on a thread of its own: the tray's platform code asks it questions with
// blocking calls, as it would ask a desktop panel.
#include "desktop/reminders/trayresident.h"
#include "platform_stub/desktopprefs.h"
#include "testbus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <QtGui/private/qgenericunixthemes_p.h>
#include <memory>
#include <qpa/qplatformsystemtrayicon.h>

// A desktop panel's tray host as far as the platform's tray icon speaks to it.
class TrayHost : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    // Grows by one with each registration and is not emptied between tests, so tests compare its
    // size with one taken beforehand.
    QStringList items;
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    // Qt exports the slot under its C++ name, so the name has to match the bus method the icon
    // calls.
    void RegisterStatusNotifierItem(const QString& service) { items.append(service); }
};

// A desktop panel: the tray host and the notification server on a connection and a thread of
// their own.
class Panel final : public QThread {
public:
    explicit Panel(QString address)
        : m_address(std::move(address)) {}

    // Starts the thread and blocks until run() releases m_started, which it does on success and
    // failure alike. The context pointer then tells the two apart: it stays null unless all the
    // registrations went through.
    bool ready() {
        start();
        m_started.acquire();
        return m_context != nullptr;
    }

    // quit() ends the event loop in run(), and wait() returns once run() has left. After that
    // m_context and the other pointers refer to objects that are gone, so nothing may go through
    // inside() any more.
    void stop() {
        quit();
        wait();
    }

    // Runs `read` on the panel's thread and returns what it returns.
    template <class Read> auto inside(Read read) {
        // Value-initialised and then assigned, so `read` must return a type that can be
        // default-constructed. The result is a copy, which the caller can use while the panel's
        // thread goes on changing the original.
        decltype(read()) result{};
        // The lambda runs on the thread m_context belongs to. Capturing locals by reference works
        // because this call blocks until the lambda is done; called from the panel's own thread it
        // would deadlock.
        QMetaObject::invokeMethod(m_context, [&] { result = read(); }, Qt::BlockingQueuedConnection);
        return result;
    }
    QStringList items() {
        return inside([this] { return m_host->items; });
    }
    QList<NotificationServer::Call> notifications() {
        return inside([this] { return m_notifications->calls; });
    }
    void clearNotifications() {
        QMetaObject::invokeMethod(
            m_context, [this] { m_notifications->calls.clear(); }, Qt::BlockingQueuedConnection);
    }
    uint lastNotificationId() {
        return inside([this] { return m_notifications->lastId; });
    }

protected:
    void run() override {
        // Made here and not in the constructor, so that the three objects belong to the panel's
        // thread and their slots run there.
        QObject context;
        TrayHost host;
        NotificationServer notifications;
        {
            // The inner scope drops this handle before the disconnect below. The connection itself
            // stays open under its name, which lets reminderAsTheTraysMessage() send from it.
            QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("panel"));
            const bool registered =
                bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &host,
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllProperties) &&
                bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")) &&
                bus.registerObject(NotificationServer::objectPath, &notifications,
                                   QDBusConnection::ExportAllSlots) &&
                bus.registerService(NotificationServer::serviceName);
            // The chain above stops at the first failure, and each object is registered before its
            // service name, so whoever sees a name finds the object behind it.
            if (registered) {
                m_host = &host;
                m_notifications = &notifications;
                m_context = &context;
            }
        }
        // Released after a failure too, or ready() would wait forever. The pointers are set before
        // this, so the waiting thread sees them.
        m_started.release();
        if (m_context)
            exec();
        QDBusConnection::disconnectFromBus(QStringLiteral("panel"));
    }

private:
    QString m_address;
    QSemaphore m_started;
    QObject* m_context = nullptr;
    TrayHost* m_host = nullptr;
    NotificationServer* m_notifications = nullptr;
};

namespace {

// The id is what a click has to name in its Event call; the label is what the user reads.
struct MenuEntry {
    int id;
    QString label;
};

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Compared with the notification's body character for character, so a change of wording in the
// program has to be repeated here.
QString trayMessage(bool russian) {
    return russian ? QStringLiteral("Программа продолжает работать в трее, чтобы напоминать о "
                                    "привычках. Это можно выключить в настройках.")
                   : QStringLiteral("The program keeps running in the tray to remind you of your "
                                    "habits. You can turn this off in the settings.");
}

} // namespace

// The tests share one bus daemon, panel and theme from initTestCase(), while each test makes its
// own TrayResident.
class TestTray : public QObject {
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    std::unique_ptr<Panel> m_panel;
    std::unique_ptr<QPlatformTheme> m_theme;
    // Counts the calls of the icon maker, which shows whether a second close asked for a new icon
    // or kept the first.
    int m_iconsMade = 0;

    // The platform's own tray icon, as the running program gets it on a Linux desktop.
    TrayResident::IconMaker platformIcons() {
        return [this] {
            ++m_iconsMade;
            return m_theme->createPlatformSystemTrayIcon();
        };
    }

    // A call from the panel's side, answered while this thread goes on with its events (the
    // tray icon lives on it).
    QDBusMessage callTray(const QString& service, const QString& path, const QString& interface,
                          const QString& method, const QVariantList& arguments) const {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        // The first call opens the "client" connection and later ones get the same one back by
        // name. The call is asynchronous because the icon answers on this very thread: a blocking
        // call would keep it from replying.
        QDBusPendingCall pending =
            QDBusConnection::connectToBus(m_address, QStringLiteral("client")).asyncCall(call);
        // Runs the event loop for up to ten seconds. On a timeout the empty message returned is
        // not a ReplyMessage, so the callers' type checks catch it.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 10000))
            return {};
        return pending.reply();
    }

    QString menuPathOf(const QString& service) const {
        const QDBusMessage reply =
            callTray(service, itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                     QStringLiteral("Get"), {itemInterface, QStringLiteral("Menu")});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return {};
        // Get wraps the property's value in a variant, so the object path is unpacked in two
        // steps.
        return reply.arguments()
            .constFirst()
            .value<QDBusVariant>()
            .variant()
            .value<QDBusObjectPath>()
            .path();
    }

    // The entries of the tray icon's menu, read as the panel reads them before showing it.
    QList<MenuEntry> menuOf(const QString& service) const {
        // Asks for the root entry 0, all levels below it (-1) and all properties (an empty list).
        // The reply carries a revision number first and the layout second, hence the check for two
        // arguments.
        const QDBusMessage reply = callTray(service, menuPathOf(service), menuInterface,
                                            QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
            return {};
        const QDBusArgument layout = reply.arguments().at(1).value<QDBusArgument>();
        int rootId = 0;
        QVariantMap rootProperties;
        QList<MenuEntry> entries;
        // The layout is a structure of id, properties and an array of children, and has to be read
        // in exactly that order.
        layout.beginStructure();
        layout >> rootId >> rootProperties;
        layout.beginArray();
        while (!layout.atEnd()) {
            QDBusVariant child;
            layout >> child;
            // Each child is a variant around a structure of the same shape. Only its id and
            // properties are read, so entries of a submenu would not be listed.
            const QDBusArgument entry = child.variant().value<QDBusArgument>();
            MenuEntry read{0, {}};
            QVariantMap properties;
            entry.beginStructure();
            entry >> read.id >> properties;
            entry.endStructure();
            read.label = properties.value(QStringLiteral("label")).toString();
            entries.append(read);
        }
        layout.endArray();
        layout.endStructure();
        return entries;
    }

    QStringList menuLabelsOf(const QString& service) const {
        QStringList labels;
        for (const MenuEntry& entry : menuOf(service))
            labels.append(entry.label);
        return labels;
    }

    // The tray made, shown and registered with the host; returns the icon's bus name.
    QString shownTray(TrayResident& tray) {
        // Taken before the icon is asked for: registration arrives over the bus some time later,
        // and until then the last item could be an earlier test's icon.
        const qsizetype before = m_panel->items().size();
        if (!tray.icon())
            return {};
        if (!QTest::qWaitFor([&] { return m_panel->items().size() > before; }))
            return {};
        return m_panel->items().constLast();
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // closingHidesToTheTrayAndTellsOnce() expects this name as the notification's summary.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Top Work"));
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed (scripts/deps.sh installs it)");
        m_address = startTestBus(m_daemon);
        QVERIFY2(!m_address.isEmpty(), "dbus-daemon did not start or printed no address");
        // The program's own connection is the session bus: this one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
        // The panel has to be up before the first icon is made, since the icon registers with its
        // tray host.
        m_panel = std::make_unique<Panel>(m_address);
        QVERIFY2(m_panel->ready(), "the panel's services could not be registered");
        m_theme.reset(QGenericUnixTheme::createUnixTheme(QStringLiteral("generic")));
        QVERIFY(m_theme);
    }

    void cleanupTestCase() {
        // Null when initTestCase() was skipped or failed before making the panel. The panel leaves
        // the bus before the daemon is ended.
        if (m_panel)
            m_panel->stop();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        m_daemon.terminate();
        m_daemon.waitForFinished();
    }

    void init() {
        // closingQuits() can leave this setting off.
        DesktopPrefs::setKeepRunningInTray(true);
        // Forgets that the user was told, so that the message is due again in each data row.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("TopWork"),
                  QStringLiteral("desktop"))
            .remove(QStringLiteral("tray/told"));
        QGuiApplication::setQuitOnLastWindowClosed(true);
        m_panel->clearNotifications();
        m_iconsMade = 0;
    }

    void cleanup() { QGuiApplication::setQuitOnLastWindowClosed(true); }

    void closingHidesToTheTrayAndTellsOnce_data() {
        QTest::addColumn<bool>("russian");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("English") << false
                                 << QStringList{QStringLiteral("Open"), QStringLiteral("Quit")};
        QTest::newRow("Russian") << true
                                 << QStringList{QStringLiteral("Открыть"), QStringLiteral("Выйти")};
    }

    void closingHidesToTheTrayAndTellsOnce() {
        QFETCH(bool, russian);
        QFETCH(QStringList, labels);
        TrayResident tray([] { return true; }, [russian] { return russian; }, nullptr,
                          platformIcons());
        QWindow window;
        tray.attachWindow(&window);
        window.show();
        // If this is 2, the first close brings it to 3 and the second must leave it at 3.
        const qsizetype registered = m_panel->items().size();

        // close() returns false because the tray refuses the close and hides the window instead.
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
        QTRY_COMPARE(m_panel->items().size(), registered + 1);
        QCOMPARE(menuLabelsOf(m_panel->items().constLast()), labels);
        QTRY_COMPARE(m_panel->notifications().size(), 1);
        QCOMPARE(m_panel->notifications().constFirst().summary, QStringLiteral("Top Work"));
        QCOMPARE(m_panel->notifications().constFirst().body, trayMessage(russian));

        // Told once: the second close hides as quietly, with the same icon.
        window.show();
        QVERIFY(!window.close());
        QVERIFY(!window.isVisible());
        // That nothing comes cannot be awaited, so a stray notification or registration gets 100
        // ms to arrive before the counts are compared.
        QTest::qWait(100);
        QCOMPARE(m_panel->notifications().size(), 1);
        QCOMPARE(m_panel->items().size(), registered + 1);
        QCOMPARE(m_iconsMade, 1);
    }

    void theTrayOpensTheWindow() {
        TrayResident tray([] { return true; }, [] { return false; }, nullptr, platformIcons());
        QSignalSpy opened(&tray, &TrayResident::openRequested);
        const QString service = shownTray(tray);
        QVERIFY(!service.isEmpty());

        // A left click on the icon.
        QCOMPARE(callTray(service, itemPath, itemInterface, QStringLiteral("Activate"), {0, 0})
                     .type(),
                 QDBusMessage::ReplyMessage);
        QTRY_COMPARE(opened.size(), 1);

        // "Open" in its menu.
        const QList<MenuEntry> entries = menuOf(service);
        QCOMPARE(entries.size(), 2);
        // The arguments are the entry's id, the event's name, its data and a timestamp. Their
        // D-Bus types must fit the method's signature, hence the QDBusVariant around the data and
        // the unsigned 0u.
        QCOMPARE(callTray(service, menuPathOf(service), menuInterface, QStringLiteral("Event"),
                          {entries.at(0).id, QStringLiteral("clicked"),
                           QVariant::fromValue(QDBusVariant(0)), 0u})
                     .type(),
                 QDBusMessage::ReplyMessage);
        // The spy keeps the signal from the left click, so the menu's click makes two.
        QTRY_COMPARE(opened.size(), 2);
    }

    void closingQuits_data() {
        QTest::addColumn<bool>("remindersDue");
        QTest::addColumn<bool>("settingOn");
        QTest::addColumn<bool>("trayExists");
        QTest::addColumn<int>("iconsAskedFor");
        // Each row takes away one condition for staying in the tray. Only the last gets as far as
        // asking for an icon, so it alone expects 1.
        QTest::newRow("nothing to remind of") << false << true << true << 0;
        QTest::newRow("turned off in the settings") << true << false << true << 0;
        QTest::newRow("no tray on this desktop") << true << true << false << 1;
    }

    void closingQuits() {
        QFETCH(bool, remindersDue);
        QFETCH(bool, settingOn);
        QFETCH(bool, trayExists);
        QFETCH(int, iconsAskedFor);
        DesktopPrefs::setKeepRunningInTray(settingOn);
        // Declared before the tray, whose icon maker holds it by reference.
        TrayResident::IconMaker makeIcon = platformIcons();
        TrayResident tray([remindersDue] { return remindersDue; }, [] { return false; }, nullptr,
                          [&]() -> QPlatformSystemTrayIcon* {
                              // The platform's icon is made and counted in either case. Without a
                              // tray the unique_ptr deletes it and null is returned; otherwise
                              // release() passes ownership on.
                              std::unique_ptr<QPlatformSystemTrayIcon> icon(makeIcon());
                              return trayExists ? icon.release() : nullptr;
                          });
        QWindow window;
        tray.attachWindow(&window);
        window.show();
        const qsizetype registered = m_panel->items().size();

        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
        QCOMPARE(m_iconsMade, iconsAskedFor);
        QTest::qWait(100);
        QCOMPARE(m_panel->items().size(), registered);
        QCOMPARE(m_panel->notifications().size(), 0);
    }

    void reminderAsTheTraysMessage() {
        TrayResident tray([] { return true; }, [] { return false; }, nullptr, platformIcons());
        QSignalSpy clicked(&tray, &TrayResident::messageClicked);
        QVERIFY(tray.showMessage(QStringLiteral("Read"), QStringLiteral("Step 3 of 30 is due")));
        QTRY_COMPARE(m_panel->notifications().size(), 1);
        QCOMPARE(m_panel->notifications().constFirst().summary, QStringLiteral("Read"));
        QCOMPARE(m_panel->notifications().constFirst().body,
                 QStringLiteral("Step 3 of 30 is due"));

        QDBusMessage signal =
            QDBusMessage::createSignal(NotificationServer::objectPath,
                                       NotificationServer::serviceName,
                                       QStringLiteral("ActionInvoked"));
        // The id must be the one the server gave this notification, and "default" is the action
        // that stands for a click on the message itself.
        signal << m_panel->lastNotificationId() << QStringLiteral("default");
        // From the server's own connection: the icon listens to the service's owner only.
        QVERIFY(QDBusConnection(QStringLiteral("panel")).send(signal));
        QVERIFY(clicked.wait());

        // With no icon to show it on, showMessage() has to return false.
        TrayResident none([] { return true; }, [] { return false; }, nullptr,
                          [] { return static_cast<QPlatformSystemTrayIcon*>(nullptr); });
        QVERIFY(!none.showMessage(QStringLiteral("Read"), QStringLiteral("Step 3 of 30 is due")));
    }
};

QTEST_MAIN(TestTray)
#include "tst_tray.moc"
