#pragma once

#include "platform/services.h"
#include "platform_plugins/methodchannel.h"

#include <memory>

// The names of the channels to the native side.
namespace Channels {
inline const QString newHabit = QStringLiteral("app.channel.new_habit");
inline const QString inAppUpdate = QStringLiteral("app.channel.in_app_update");
inline const QString inAppReview = QStringLiteral("app.channel.in_app_review");
inline const QString dump = QStringLiteral("app.channel.dump");
inline const QString platform = QStringLiteral("app.channel.platform");
inline const QString remindNotifications = QStringLiteral("app.channel.remind_notifications");
inline const QString fgChannel = QStringLiteral("app.channel.fg_channel");
inline const QString bgChannel = QStringLiteral("app.channel.bg_channel");
} // namespace Channels

// "Color(0xaarrggbb)"
QString colorDebugText(quint32 argb);

// Reminder schedules handed to the native notification service; each operation waits for the
// native side and throws its error.
class NotificationChannelImpl final : public NotificationChannel {
public:
    explicit NotificationChannelImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(Channels::remindNotifications, std::move(messenger)) {}
    void setNotification(const NotificationItem& item) override;
    void cancelNotification(qint64 id) override;
    void cancelAllShownNotifications() override;
    void setNotificationsColor(quint32 argb) override;

private:
    MethodChannel m_channel;
};

// "New habit" requests from the system.
class LinksHandlerImpl final : public LinksHandler {
public:
    explicit LinksHandlerImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(Channels::newHabit, std::move(messenger)) {}
    void init(std::function<void(std::optional<QString> name)> onNewHabit) override;

private:
    MethodChannel m_channel;
};

// The store's update service.
class InAppUpdateImpl final : public InAppUpdate {
public:
    explicit InAppUpdateImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(Channels::inAppUpdate, std::move(messenger)) {}
    void init(std::function<void()> onReadyToDownload,
              std::function<void()> onReadyToInstall) override;
    void downloadUpdate() override;
    void installUpdate() override;

private:
    MethodChannel m_channel;
};

// The store's review prompt; a non-boolean answer counts as false.
class InAppReviewImpl final : public InAppReview {
public:
    explicit InAppReviewImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(Channels::inAppReview, std::move(messenger)) {}
    bool prepareReview() override;
    bool showReview() override;

private:
    MethodChannel m_channel;
};

// Backup texts handed to the system's file exchange.
class DumpChannelImpl final : public DumpChannel {
public:
    explicit DumpChannelImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(Channels::dump, std::move(messenger)) {}
    // The native side shares the text and says nothing back: an answer without an error counts
    // as saved.
    void save(const QString& dump, const QString& title, Saved done) override;
    // No text when the user cancelled or the answer holds no text under "dump"; an error answer
    // ends as an error.
    void open(OpenDone done) override;

private:
    MethodChannel m_channel;
};

// Serves the home-screen list while the window runs.
class FgChannelImpl final : public FgChannel {
public:
    explicit FgChannelImpl(std::shared_ptr<BinaryMessenger> messenger)
        : m_channel(std::make_shared<MethodChannel>(Channels::fgChannel, std::move(messenger))) {}
    void init(std::function<qint64()> backgroundEntryHandle,
              std::function<QList<Habit>()> activeHabits,
              std::function<void(qint64 habitId, bool onlyIncrement)> stepTracker) override;
    void updateHabitsListWidgets() override;

private:
    std::shared_ptr<MethodChannel> m_channel;
};

// Runs the body; errors go to the debug log and to analytics as "the_error".
class CrashReporterPlugins final : public CrashReporter {
public:
    explicit CrashReporterPlugins(std::shared_ptr<Analytics> analytics)
        : m_analytics(std::move(analytics)) {}
    void runApp(const std::function<void()>& body) override;
    void logError(const QString& text) override;

private:
    std::shared_ptr<Analytics> m_analytics;
};
