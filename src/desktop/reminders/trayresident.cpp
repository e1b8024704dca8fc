/*
 * Intercepts the close event of the attached window and, if the program should stay, hides the
 * window behind a tray icon instead. The icon and its menu are built on the first call that needs
 * them, then kept until destruction. Clicks on the icon and the menu's first entry come out as
 * openRequested, while the other entry quits the program. Qt's quit-on-last-window-closed flag
 * doubles as the record that the window has gone to the tray, so a later close that may not stay
 * knows it has to quit explicitly.
 */
#include "trayresident.h"

#include "platform_stub/desktopprefs.h"
#include "startup/logutil.h"

#include <QColor>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <exception>
#include <qpa/qplatformmenu.h>
#include <qpa/qplatformsystemtrayicon.h>
#include <qpa/qplatformtheme.h>

namespace {

// The window's icon when the desktop gave it one, else a plain mark in the program's colour.
QIcon trayIconFor(const QWindow* window) {
    QIcon icon = window ? window->icon() : QIcon();
    if (icon.isNull())
        icon = QGuiApplication::windowIcon();
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("app.topwork.TopWork"));
    if (!icon.isNull())
        return icon;
    // A new pixmap holds undefined pixels, hence the transparent fill; the circle of 28 leaves a
    // margin of 2 on each side.
    QPixmap mark(32, 32);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xff, 0x98, 0x00));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    return QIcon(mark);
}

QPlatformSystemTrayIcon* platformTrayIcon() {
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme ? theme->createPlatformSystemTrayIcon() : nullptr;
}

} // namespace

TrayResident::TrayResident(std::function<bool()> stayWanted, std::function<bool()> russian,
                           QObject* parent, IconMaker makeIcon)
    : QObject(parent)
    , m_stayWanted(std::move(stayWanted))
    , m_russian(std::move(russian))
    , m_makeIcon(makeIcon ? std::move(makeIcon) : IconMaker(&platformTrayIcon)) {}

TrayResident::~TrayResident() {
    // Still null when no tray was ever needed. Cleanup runs here, while the menu and its items
    // still exist.
    if (m_icon)
        m_icon->cleanup();
}

void TrayResident::attachWindow(QWindow* window) {
    // Only one window is watched at a time; without this the former one would keep sending its
    // events here.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

QPlatformSystemTrayIcon* TrayResident::icon() {
    if (m_icon)
        return m_icon.get();
    // The offscreen platform of the tests, or a desktop without a tray host, has none.
    std::unique_ptr<QPlatformSystemTrayIcon> icon(m_makeIcon());
    // A failure is not remembered, so the next call asks the platform again and can find a tray
    // that has appeared since.
    if (!icon || !icon->isSystemTrayAvailable())
        return nullptr;
    // Stored before the set-up below, because buildMenu reaches the icon through the member.
    m_icon = std::move(icon);
    m_icon->init();
    m_icon->updateIcon(trayIconFor(m_window));
    m_icon->updateToolTip(QGuiApplication::applicationDisplayName());
    buildMenu();
    connect(m_icon.get(), &QPlatformSystemTrayIcon::activated, this,
            [this](QPlatformSystemTrayIcon::ActivationReason reason) {
                // Other reasons, such as the right click that asks for the context menu, must not
                // open the window.
                if (reason == QPlatformSystemTrayIcon::Trigger ||
                    reason == QPlatformSystemTrayIcon::DoubleClick)
                    Q_EMIT openRequested();
            });
    connect(m_icon.get(), &QPlatformSystemTrayIcon::messageClicked, this,
            &TrayResident::messageClicked);
    return m_icon.get();
}

void TrayResident::buildMenu() {
    // A platform without menus of its own for the tray gets none; a click on the icon still opens
    // the window.
    m_menu.reset(m_icon->createMenu());
    if (!m_menu)
        return;
    // The language is read once, when the menu is built; a later change does not reach entries
    // already made. Without a callback the texts are English.
    const bool ru = m_russian && m_russian();
    const auto add = [this](const QString& text, auto onActivated) {
        std::unique_ptr<QPlatformMenuItem> item(m_menu->createMenuItem());
        if (!item)
            return;
        // Tags start at 1 and follow the order of adding: the list is still empty for the first
        // entry and holds one for the second.
        item->setTag(m_menuItems.size() + 1);
        item->setText(text);
        item->setEnabled(true);
        item->setVisible(true);
        // Queued, so the action runs from the event loop after the platform's own menu handling
        // has returned.
        connect(item.get(), &QPlatformMenuItem::activated, this, onActivated,
                Qt::QueuedConnection);
        m_menu->insertMenuItem(item.get(), nullptr);
        // The menu was given a plain pointer; this list is what keeps the item alive.
        m_menuItems.push_back(std::move(item));
    };
    add(ru ? QStringLiteral("Открыть") : QStringLiteral("Open"), [this] { Q_EMIT openRequested(); });
    add(ru ? QStringLiteral("Выйти") : QStringLiteral("Quit"), [] { QCoreApplication::quit(); });
    m_icon->updateMenu(m_menu.get());
}

bool TrayResident::showMessage(const QString& title, const QString& text) {
    QPlatformSystemTrayIcon* tray = icon();
    if (!tray)
        return false;
    tray->showMessage(title, text, QIcon(), QPlatformSystemTrayIcon::Information, 10000);
    return true;
}

bool TrayResident::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    bool stay = false;
    try {
        // An exception leaves `stay` false, so a failed decision lets the window close normally.
        stay = DesktopPrefs::keepRunningInTray() && m_stayWanted && m_stayWanted();
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("Tray decision failed: ") + QString::fromUtf8(e.what()));
    }
    // The icon is asked for only when staying is wanted, so an ordinary close does not create one.
    QPlatformSystemTrayIcon* tray = stay ? icon() : nullptr;
    if (!tray) {
        // The window was hidden to the tray before, so closing it no longer ends the program
        // by itself.
        if (!QGuiApplication::quitOnLastWindowClosed())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
    // Nothing in this class turns the flag on again; the branch above relies on that.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Ignoring the event and returning true keeps the close from being carried out, so the same
    // window can be shown again later.
    event->ignore();
    m_window->hide();
    if (!DesktopPrefs::toldAboutTray()) {
        // Marked before the message is sent, so the notice is not repeated even if the desktop
        // does not display it.
        DesktopPrefs::setToldAboutTray();
        const bool ru = m_russian && m_russian();
        showMessage(
            QGuiApplication::applicationDisplayName(),
            ru ? QStringLiteral("Программа продолжает работать в трее, чтобы напоминать о "
                                "привычках. Это можно выключить в настройках.")
               : QStringLiteral("The program keeps running in the tray to remind you of your "
                                "habits. You can turn this off in the settings."));
    }
    return true;
}
