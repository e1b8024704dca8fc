#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWindow;

// Keeps the program running in the system tray when the window is closed while reminders are
// due to come ("Open", "Quit"), telling the user so once. Without a tray, or when the user turned
// it off, closing the window quits as it always did.
class TrayResident final : public QObject {
    Q_OBJECT
public:
    // `stayWanted` answers whether anything would remind the user (and the setting allows it);
    // `russian` picks the language of the menu and the message.
    TrayResident(std::function<bool()> stayWanted, std::function<bool()> russian,
                 QObject* parent = nullptr);
    ~TrayResident() override;

    void attachWindow(QWindow* window);
    // The tray icon, made on first use: most runs never need it. None without a tray.
    QSystemTrayIcon* icon();
    // A message from the tray icon (Windows shows reminders this way).
    bool showMessage(const QString& title, const QString& text);

Q_SIGNALS:
    void openRequested();
    void messageClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_stayWanted;
    std::function<bool()> m_russian;
    QPointer<QWindow> m_window;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
};
