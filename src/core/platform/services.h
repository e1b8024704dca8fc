#pragma once

#include "entity/notificationitem.h"
#include "platform/env.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class Habit;

// Parameters of an analytics event, in the order they are given. Values are texts only.
using AnalyticsParams = QList<QPair<QString, QString>>;

// Receives analytics events.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void init() = 0;
    virtual void logEvent(const QString& name, const AnalyticsParams& parameters) = 0;
    virtual void logAppOpen() = 0;
    // Told about every named screen the navigator shows.
    using NavigatorObserver = std::function<void(const QString& route)>;
    virtual NavigatorObserver createNavigatorObserver() = 0;
};

// Runs the user interface and receives non-fatal errors.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void runApp(const std::function<void()>& body) = 0;
    virtual void logError(const QString& text) = 0;
};

// Opens web links and mail addresses in the system's handlers.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void askToLaunchUrl(const QString& url) = 0;
    virtual void askToSendEmail(const QString& email) = 0;
};

// The store's review prompt.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual bool prepareReview() = 0;
    virtual bool showReview() = 0;
};

// The store's update service.
class InAppUpdate {
public:
    virtual ~InAppUpdate() = default;
    virtual void init(std::function<void()> onReadyToDownload,
                      std::function<void()> onReadyToInstall) = 0;
    virtual void downloadUpdate() = 0;
    virtual void installUpdate() = 0;
};

// Receives "new habit" requests from the system.
class LinksHandler {
public:
    virtual ~LinksHandler() = default;
    virtual void init(std::function<void(std::optional<QString> name)> onNewHabit) = 0;
};

// Reads the version of the running build.
class PackageInfoProvider {
public:
    virtual ~PackageInfoProvider() = default;
    virtual PackageInfo provide() = 0;
};

// Hands backup texts to the system and picks them up again. Both operations may wait for the
// user (a file dialog) and answer later, or answer at once.
class DumpChannel {
public:
    enum class SaveResult { SAVED, CANCELLED, FAILED };
    // What picking a backup ended with: its text; none when the user cancelled; or `error` set
    // when the chosen file could not be used.
    struct Opened {
        std::optional<QString> text;
        QString error;
    };
    using Saved = std::function<void(SaveResult)>;
    using OpenDone = std::function<void(Opened)>;

    virtual ~DumpChannel() = default;
    // `done` (may be empty) hears once how the save ended.
    virtual void save(const QString& dump, const QString& title, Saved done) = 0;
    virtual void open(OpenDone done) = 0;
};

// Serves the home-screen habit list of the mobile build.
class FgChannel {
public:
    virtual ~FgChannel() = default;
    virtual void init(std::function<qint64()> backgroundEntryHandle,
                      std::function<QList<Habit>()> activeHabits,
                      std::function<void(qint64 habitId, bool onlyIncrement)> stepTracker) = 0;
    virtual void updateHabitsListWidgets() = 0;
};

// Schedules the reminders of habits with the system's notification service.
class NotificationChannel {
public:
    virtual ~NotificationChannel() = default;
    virtual void setNotification(const NotificationItem& item) = 0;
    virtual void cancelNotification(qint64 id) = 0;
    virtual void cancelAllShownNotifications() = 0;
    virtual void setNotificationsColor(quint32 argb) = 0;
};

// Sharing; no operation of it is used on desktop.
class Share {
public:
    virtual ~Share() = default;
};

// Native screens; no operation of it is used on desktop.
class PlatformScreens {
public:
    virtual ~PlatformScreens() = default;
};

// What the system's link handler can do; the application supplies the real one.
class SystemUrlHandler {
public:
    virtual ~SystemUrlHandler() = default;
    virtual bool canLaunch(const QString& url) = 0;
    virtual bool launch(const QString& url) = 0;
};
