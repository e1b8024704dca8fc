#include "trayresident.h"

#include "platform_stub/desktopprefs.h"
#include "startup/logutil.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <exception>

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
    QPixmap mark(32, 32);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xff, 0x98, 0x00));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    return QIcon(mark);
}

} // namespace

TrayResident::TrayResident(std::function<bool()> stayWanted, std::function<bool()> russian,
                           QObject* parent)
    : QObject(parent)
    , m_stayWanted(std::move(stayWanted))
    , m_russian(std::move(russian)) {}

TrayResident::~TrayResident() {
    delete m_icon;
    delete m_menu;
}

void TrayResident::attachWindow(QWindow* window) {
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

QSystemTrayIcon* TrayResident::icon() {
    if (m_icon)
        return m_icon;
    // The menu is a widget: a core or plain GUI application (a test) has no tray.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        !QSystemTrayIcon::isSystemTrayAvailable())
        return nullptr;
    const bool ru = m_russian && m_russian();
    m_menu = new QMenu;
    connect(m_menu->addAction(ru ? QStringLiteral("Открыть") : QStringLiteral("Open")),
            &QAction::triggered, this, &TrayResident::openRequested);
    connect(m_menu->addAction(ru ? QStringLiteral("Выйти") : QStringLiteral("Quit")),
            &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    m_icon = new QSystemTrayIcon(trayIconFor(m_window));
    m_icon->setToolTip(QGuiApplication::applicationDisplayName());
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    Q_EMIT openRequested();
            });
    connect(m_icon, &QSystemTrayIcon::messageClicked, this, &TrayResident::messageClicked);
    return m_icon;
}

bool TrayResident::showMessage(const QString& title, const QString& text) {
    QSystemTrayIcon* tray = icon();
    if (!tray)
        return false;
    tray->show();
    tray->showMessage(title, text, QSystemTrayIcon::Information);
    return true;
}

bool TrayResident::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    bool stay = false;
    try {
        stay = DesktopPrefs::keepRunningInTray() && m_stayWanted && m_stayWanted();
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("Tray decision failed: ") + QString::fromUtf8(e.what()));
    }
    QSystemTrayIcon* tray = stay ? icon() : nullptr;
    if (!tray) {
        // The window was hidden to the tray before, so closing it no longer ends the program
        // by itself.
        if (!QGuiApplication::quitOnLastWindowClosed())
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
    QGuiApplication::setQuitOnLastWindowClosed(false);
    event->ignore();
    m_window->hide();
    tray->show();
    if (!DesktopPrefs::toldAboutTray()) {
        DesktopPrefs::setToldAboutTray();
        const bool ru = m_russian && m_russian();
        tray->showMessage(
            QGuiApplication::applicationDisplayName(),
            ru ? QStringLiteral("Программа продолжает работать в трее, чтобы напоминать о "
                                "привычках. Это можно выключить в настройках.")
               : QStringLiteral("The program keeps running in the tray to remind you of your "
                                "habits. You can turn this off in the settings."));
    }
    return true;
}
