#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QPlatformMenu;
class QPlatformMenuItem;
class QPlatformSystemTrayIcon;
class QWindow;

// Keeps the program running in the system tray when the window is closed while reminders are
// due to come ("Open", "Quit"), telling the user so once. Without a tray, or when the user turned
// it off, closing the window quits as it always did.
//
// The icon is the platform's own (a StatusNotifierItem on Linux desktops, the notification area on
// Windows), asked for through the windowing system, so the program needs no widgets library: it
// would cost every start a few milliseconds and two megabytes for an icon most runs never show.
class TrayResident final : public QObject {
    Q_OBJECT
public:
    // Makes a tray icon of the platform's, or none. The default asks the platform theme.
    using IconMaker = std::function<QPlatformSystemTrayIcon*()>;

    // `stayWanted` answers whether anything would remind the user (and the setting allows it);
    // `russian` picks the language of the menu and the message.
    TrayResident(std::function<bool()> stayWanted, std::function<bool()> russian,
                 QObject* parent = nullptr, IconMaker makeIcon = {});
    ~TrayResident() override;

    void attachWindow(QWindow* window);
    // The tray icon, made and shown on first use: most runs never need it. None without a tray.
    QPlatformSystemTrayIcon* icon();
    // A message from the tray icon (Windows shows reminders this way).
    bool showMessage(const QString& title, const QString& text);

Q_SIGNALS:
    void openRequested();
    void messageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();

    std::function<bool()> m_stayWanted;
    std::function<bool()> m_russian;
    IconMaker m_makeIcon;
    QPointer<QWindow> m_window;
    // Destroyed in reverse: the icon lets go of its menu before the menu and its items go.
    std::vector<std::unique_ptr<QPlatformMenuItem>> m_menuItems;
    std::unique_ptr<QPlatformMenu> m_menu;
    std::unique_ptr<QPlatformSystemTrayIcon> m_icon;
};
