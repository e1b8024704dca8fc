/*
 * Fills a platform object's services and defines the service methods that do more than a line of
 * work. The stub and desktop constructors both hand their parts to one protected constructor,
 * which replaces missing optional parts with stubs and creates the rest, so the accessors can
 * later return the same shared objects. The desktop link opener is the exception: it is put
 * together on request from the analytics service and the system's handler.
 */
#include "platformstub.h"

#include "dumpchannelfiles.h"
#include "startup/logutil.h"

QList<AnalyticsRecorder::Event> AnalyticsRecorder::eventsNamed(const QString& name) const {
    QList<Event> result;
    for (const Event& event : events)
        if (event.name == name)
            result.append(event);
    return result;
}

void CrashReporterStub::logError(const QString& text) { LogUtil::d(text); }

// Without a handler, or with one that cannot launch the url, the call ends silently. The event is
// logged after that check and before the launch, so it records an attempt, not a success.
void UrlLauncherOpener::askToLaunchUrl(const QString& url) {
    if (!m_handler || !m_handler->canLaunch(url))
        return;
    m_analytics->logEvent(QStringLiteral("launchUrl"), {{QStringLiteral("url"), url}});
    m_handler->launch(url);
}

QString UrlLauncherOpener::mailtoUri(const QString& email) {
    return QStringLiteral("mailto:") + email + QStringLiteral("?subject=Top Work");
}

void UrlLauncherOpener::askToSendEmail(const QString& email) {
    const QString uri = mailtoUri(email);
    // The handler is asked about the finished mailto link, while the event carries the bare
    // address.
    if (!m_handler || !m_handler->canLaunch(uri))
        return;
    m_analytics->logEvent(QStringLiteral("sendEmail"), {{QStringLiteral("email"), email}});
    m_handler->launch(uri);
}

PlatformStub::PlatformStub(Env env, std::shared_ptr<Analytics> analytics)
    : PlatformStub(env, std::make_shared<StorageProviderMap>(),
                   std::make_shared<PackageInfoProviderFixed>(PackageInfo{QStringLiteral("stub"), -1}),
                   std::move(analytics)) {}

// Null analytics, backup and notification channels are replaced by stubs. The store and the
// package info are taken as given, so a null there would reach whoever calls their accessors.
PlatformStub::PlatformStub(Env env, std::shared_ptr<StorageProvider> storageProvider,
                           std::shared_ptr<PackageInfoProvider> packageInfoProvider,
                           std::shared_ptr<Analytics> analytics,
                           std::shared_ptr<DumpChannel> dumpChannel,
                           std::shared_ptr<NotificationChannel> notificationChannel)
    : env(env) {
    // Created once, in the order the platform lists its services.
    m_notificationChannel = notificationChannel ? std::move(notificationChannel)
                                                : std::make_shared<NotificationChannelStub>();
    m_linksHandler = std::make_shared<LinksHandlerStub>();
    m_analytics = analytics ? std::move(analytics) : std::make_shared<AnalyticsStub>();
    m_crashReporter = std::make_shared<CrashReporterStub>();
    m_inAppUpdate = std::make_shared<InAppUpdateStub>();
    m_packageInfoProvider = std::move(packageInfoProvider);
    m_share = std::make_shared<ShareStub>();
    m_urlLauncher = std::make_shared<UrlLauncherStub>();
    m_storageProvider = std::move(storageProvider);
    m_fgChannel = std::make_shared<FgChannelStub>();
    m_platformScreens = std::make_shared<PlatformScreensStub>();
    m_inAppReview = std::make_shared<InAppReviewStub>();
    m_dumpChannel = dumpChannel ? std::move(dumpChannel) : std::make_shared<DumpChannelStub>();
}

// `documents` is copied into both the store and the backup channel. Moving it into either could
// leave the other an emptied locator, as the order in which arguments are evaluated is not fixed.
PlatformDesktop::PlatformDesktop(Env env, PackageInfo version,
                                 std::shared_ptr<SystemUrlHandler> urlHandler,
                                 StorageProviderPrefs::DocumentsLocator documents,
                                 std::shared_ptr<Analytics> analytics,
                                 std::shared_ptr<NotificationChannel> notificationChannel)
    : PlatformStub(env, std::make_shared<StorageProviderPrefs>(documents),
                   std::make_shared<PackageInfoProviderFixed>(std::move(version)),
                   std::move(analytics), std::make_shared<DumpChannelFiles>(documents),
                   std::move(notificationChannel))
    , m_urlHandler(std::move(urlHandler)) {}

std::shared_ptr<UrlLauncher> PlatformDesktop::urlLauncher() {
    if (!m_urlHandler)
        return PlatformStub::urlLauncher();
    return std::make_shared<UrlLauncherOpener>(analytics(), m_urlHandler);
}
