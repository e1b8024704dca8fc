/*
 * Provides platform services that do nothing, record their calls or give fixed answers, and the
 * platform classes that bundle them. PlatformStub holds one shared object per service, and its
 * accessors hand out that object each time. PlatformDesktop feeds file-based parts into the same
 * constructor and overrides only the link launcher. PlatformLinux and PlatformWindows add a
 * version and default arguments.
 */
#pragma once

#include "domain/storageprefs.h"
#include "platform/platform.h"

#include <QList>

// Analytics that sends nothing anywhere.
class AnalyticsStub : public Analytics {
public:
    void init() override {}
    void logEvent(const QString&, const AnalyticsParams&) override {}
    void logAppOpen() override {}
    // Returns a real callable that ignores its argument, so an observer can be called without
    // checking for an empty one.
    NavigatorObserver createNavigatorObserver() override {
        return [](const QString&) {};
    }
};

// Analytics that keeps every event in memory, so tests can see what was logged.
class AnalyticsRecorder final : public AnalyticsStub {
public:
    struct Event {
        QString name;
        AnalyticsParams parameters;
        // Compares name and parameters by value, so a test can compare whole events or lists of
        // them.
        friend bool operator==(const Event&, const Event&) = default;
    };
    // Appends in call order and keeps repeats, so the list shows the sequence as well as the
    // content.
    void logEvent(const QString& name, const AnalyticsParams& parameters) override {
        events.append({name, parameters});
    }
    // Openings are only counted; they do not appear in `events`.
    void logAppOpen() override { ++appOpens; }
    // Matches the whole name, case included, and keeps the logged order; a name that was not
    // logged gives an empty list.
    QList<Event> eventsNamed(const QString& name) const;

    // Nothing in the class clears this, so a test that reuses a recorder also sees events from its
    // earlier steps unless it empties the list itself.
    QList<Event> events;
    int appOpens = 0;
};

// Runs the body; errors go to the debug log.
class CrashReporterStub final : public CrashReporter {
public:
    // Runs the body on the spot and returns when it does. An exception from the body passes on to
    // the caller; only text given to logError() is logged.
    void runApp(const std::function<void()>& body) override { body(); }
    void logError(const QString& text) override;
};

// Drops both requests without telling the caller. PlatformDesktop falls back to this launcher when
// it has no system handler.
class UrlLauncherStub final : public UrlLauncher {
public:
    void askToLaunchUrl(const QString&) override {}
    void askToSendEmail(const QString&) override {}
};

// Opens links and mail through the system's handler and logs each one it opens.
class UrlLauncherOpener final : public UrlLauncher {
public:
    // A null handler is allowed and turns both requests into no-ops. The analytics must not be
    // null, as it is used unchecked; PlatformDesktop meets this because the base constructor puts
    // a stub in place of a null one.
    UrlLauncherOpener(std::shared_ptr<Analytics> analytics,
                      std::shared_ptr<SystemUrlHandler> handler)
        : m_analytics(std::move(analytics))
        , m_handler(std::move(handler)) {}
    void askToLaunchUrl(const QString& url) override;
    void askToSendEmail(const QString& email) override;
    static QString mailtoUri(const QString& email);

private:
    std::shared_ptr<Analytics> m_analytics;
    std::shared_ptr<SystemUrlHandler> m_handler;
};

class InAppReviewStub final : public InAppReview {
public:
    bool prepareReview() override { return false; }
    bool showReview() override { return false; }
};

class InAppUpdateStub final : public InAppUpdate {
public:
    // Both callbacks are dropped, so neither is ever called.
    void init(std::function<void()>, std::function<void()>) override {}
    void downloadUpdate() override {}
    void installUpdate() override {}
};

class LinksHandlerStub final : public LinksHandler {
public:
    // The callback is dropped, not even called with an empty link, so code must not wait for a
    // first answer from it.
    void init(std::function<void(std::optional<QString>)>) override {}
};

class PackageInfoProviderFixed final : public PackageInfoProvider {
public:
    // The info is fixed here, and provide() returns a copy, so a caller's changes do not affect
    // later answers.
    explicit PackageInfoProviderFixed(PackageInfo info) : m_info(std::move(info)) {}
    PackageInfo provide() override { return m_info; }

private:
    PackageInfo m_info;
};

// Saves nothing, and a restore ends as cancelled at once.
class DumpChannelStub final : public DumpChannel {
public:
    // Answers before returning, so the caller must be ready for `done` to run inside its own call.
    // An empty `done` is skipped.
    void save(const QString&, const QString&, Saved done) override {
        if (done)
            done(SaveResult::CANCELLED);
    }
    void open(OpenDone done) override {
        if (done)
            done({});
    }
};

class FgChannelStub final : public FgChannel {
public:
    // All three callbacks are dropped, so this channel never asks for habits or passes on an
    // action.
    void init(std::function<qint64()>, std::function<QList<Habit>()>,
              std::function<void(qint64, bool)>) override {}
    void updateHabitsListWidgets() override {}
};

// Records what it is asked; no notification is ever shown.
class NotificationChannelStub final : public NotificationChannel {
public:
    // Setting the same item twice leaves two entries, and cancelling removes none from `setItems`.
    // To learn what would still be pending, a test has to compare both lists.
    void setNotification(const NotificationItem& item) override { setItems.append(item); }
    void cancelNotification(qint64 id) override { cancelledIds.append(id); }
    // Leaves no trace in either list, unlike cancelling by id.
    void cancelAllShownNotifications() override {}
    void setNotificationsColor(quint32) override {}

    QList<NotificationItem> setItems;
    QList<qint64> cancelledIds;
};

class ShareStub final : public Share {};
class PlatformScreensStub final : public PlatformScreens {};

// Every service a harmless placeholder, the store in memory. Used for interface tests.
class PlatformStub : public Platform {
public:
    // Without analytics the events are discarded; a test that checks them passes an
    // AnalyticsRecorder and keeps its own pointer to it.
    explicit PlatformStub(Env env, std::shared_ptr<Analytics> analytics = nullptr);

    // Callers share ownership of the object made at construction, so what one caller records in it
    // is visible to the next.
    std::shared_ptr<NotificationChannel> notificationChannel() override { return m_notificationChannel; }
    std::shared_ptr<LinksHandler> linksHandler() override { return m_linksHandler; }
    std::shared_ptr<Analytics> analytics() override { return m_analytics; }
    std::shared_ptr<CrashReporter> crashReporter() override { return m_crashReporter; }
    std::shared_ptr<InAppUpdate> inAppUpdate() override { return m_inAppUpdate; }
    std::shared_ptr<PackageInfoProvider> packageInfoProvider() override { return m_packageInfoProvider; }
    std::shared_ptr<Share> share() override { return m_share; }
    std::shared_ptr<UrlLauncher> urlLauncher() override { return m_urlLauncher; }
    std::shared_ptr<StorageProvider> storageProvider() override { return m_storageProvider; }
    std::shared_ptr<FgChannel> fgChannel() override { return m_fgChannel; }
    std::shared_ptr<PlatformScreens> platformScreens() override { return m_platformScreens; }
    std::shared_ptr<InAppReview> inAppReview() override { return m_inAppReview; }
    std::shared_ptr<DumpChannel> dumpChannel() override { return m_dumpChannel; }

    // Being const, it stays fixed for the object's life and also rules out assigning one platform
    // to another.
    const Env env;

protected:
    // No `dumpChannel` or `notificationChannel`: the stub's.
    PlatformStub(Env env, std::shared_ptr<StorageProvider> storageProvider,
                 std::shared_ptr<PackageInfoProvider> packageInfoProvider,
                 std::shared_ptr<Analytics> analytics,
                 std::shared_ptr<DumpChannel> dumpChannel = nullptr,
                 std::shared_ptr<NotificationChannel> notificationChannel = nullptr);

private:
    std::shared_ptr<NotificationChannel> m_notificationChannel;
    std::shared_ptr<LinksHandler> m_linksHandler;
    std::shared_ptr<Analytics> m_analytics;
    std::shared_ptr<CrashReporter> m_crashReporter;
    std::shared_ptr<InAppUpdate> m_inAppUpdate;
    std::shared_ptr<PackageInfoProvider> m_packageInfoProvider;
    std::shared_ptr<Share> m_share;
    std::shared_ptr<UrlLauncher> m_urlLauncher;
    std::shared_ptr<StorageProvider> m_storageProvider;
    std::shared_ptr<FgChannel> m_fgChannel;
    std::shared_ptr<PlatformScreens> m_platformScreens;
    std::shared_ptr<InAppReview> m_inAppReview;
    std::shared_ptr<DumpChannel> m_dumpChannel;
};

// The desktop platforms: the stub with the file store, a fixed version, backups as files the
// user picks, a link opener (new on each access) when the application supplies the system's
// link handler, and the reminders shown by the channel the application supplies.
class PlatformDesktop : public PlatformStub {
public:
    std::shared_ptr<UrlLauncher> urlLauncher() override;

protected:
    PlatformDesktop(Env env, PackageInfo version, std::shared_ptr<SystemUrlHandler> urlHandler,
                    StorageProviderPrefs::DocumentsLocator documents,
                    std::shared_ptr<Analytics> analytics,
                    std::shared_ptr<NotificationChannel> notificationChannel);

private:
    // May be null. urlLauncher() tests it on each call to choose between a new opener and the
    // stub's launcher.
    std::shared_ptr<SystemUrlHandler> m_urlHandler;
};

class PlatformLinux final : public PlatformDesktop {
public:
    // Set during program start-up, so a platform should not be built by another static object's
    // initialiser, which might run earlier and copy an unset version.
    static inline const PackageInfo version{QStringLiteral("1.23.0"), 68};
    // Only `env` is required. With the defaults, links are ignored, and analytics and
    // notifications go to the stubs, while the store and backups still use the documents folder.
    explicit PlatformLinux(Env env, std::shared_ptr<SystemUrlHandler> urlHandler = nullptr,
                           StorageProviderPrefs::DocumentsLocator documents =
                               &StorageProviderPrefs::documentsFolder,
                           std::shared_ptr<Analytics> analytics = nullptr,
                           std::shared_ptr<NotificationChannel> notificationChannel = nullptr)
        : PlatformDesktop(env, version, std::move(urlHandler), std::move(documents),
                          std::move(analytics), std::move(notificationChannel)) {}
};

// Differs from PlatformLinux only in its version, so a new constructor parameter has to be added
// to both to keep them alike.
class PlatformWindows final : public PlatformDesktop {
public:
    static inline const PackageInfo version{QStringLiteral("1.24.1"), 73};
    explicit PlatformWindows(Env env, std::shared_ptr<SystemUrlHandler> urlHandler = nullptr,
                             StorageProviderPrefs::DocumentsLocator documents =
                                 &StorageProviderPrefs::documentsFolder,
                             std::shared_ptr<Analytics> analytics = nullptr,
                             std::shared_ptr<NotificationChannel> notificationChannel = nullptr)
        : PlatformDesktop(env, version, std::move(urlHandler), std::move(documents),
                          std::move(analytics), std::move(notificationChannel)) {}
};
