/*
 * Assembles the services of the mobile platform and holds the entry that runs without a window.
 * The constructor builds the channel-backed services on one shared messenger, and the accessors
 * hand out those same objects, while analytics, the crash reporter and the URL launcher are made
 * anew on each request. bgMain builds its own container and channel, then wires the two together:
 * list changes go out as calls, and incoming calls are served from the container's state.
 */
#include "platformplugins.h"

#include "platform_plugins/pluginservices.h"
#include "platform_stub/platformstub.h"
#include "startup/logutil.h"
#include "widget/habitsrequesthandler.h"

PlatformPlugins::PlatformPlugins(Env env, std::shared_ptr<BinaryMessenger> messenger,
                                 std::shared_ptr<StorageProvider> storageProvider,
                                 PackageInfo version, std::shared_ptr<SystemUrlHandler> urlHandler)
    : env(env)
    , m_messenger(messenger)
    , m_platformChannel(Channels::platform, messenger)
    , m_urlHandler(std::move(urlHandler)) {
    // Each service takes its own copy of the shared pointer; moving `messenger` into one of them
    // would leave the later ones with null.
    m_notificationChannel = std::make_shared<NotificationChannelImpl>(messenger);
    m_linksHandler = std::make_shared<LinksHandlerImpl>(messenger);
    m_inAppUpdate = std::make_shared<InAppUpdateImpl>(messenger);
    m_packageInfoProvider = std::make_shared<PackageInfoProviderFixed>(std::move(version));
    m_share = std::make_shared<ShareStub>();
    m_storageProvider = std::move(storageProvider);
    m_fgChannel = std::make_shared<FgChannelImpl>(messenger);
    m_platformScreens = std::make_shared<PlatformScreensStub>();
    m_inAppReview = std::make_shared<InAppReviewImpl>(messenger);
    m_dumpChannel = std::make_shared<DumpChannelImpl>(messenger);
}

std::shared_ptr<Analytics> PlatformPlugins::analytics() {
    return std::make_shared<AnalyticsStub>();
}

std::shared_ptr<CrashReporter> PlatformPlugins::crashReporter() {
    return std::make_shared<CrashReporterPlugins>(analytics());
}

std::shared_ptr<UrlLauncher> PlatformPlugins::urlLauncher() {
    // The handler is optional in the constructor; without one the stub launcher is handed out.
    if (!m_urlHandler)
        return std::make_shared<UrlLauncherStub>();
    return std::make_shared<UrlLauncherOpener>(analytics(), m_urlHandler);
}

std::shared_ptr<BackgroundEntry> bgMain(std::shared_ptr<BinaryMessenger> messenger,
                                        DiFactory::PlatformFactory platformFactory) {
    // Installed before the container is built, so that building it already runs with this logger.
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    auto entry = std::make_shared<BackgroundEntry>();
    entry->di = platformFactory ? DiFactory::createDi(platformFactory) : DiFactory::theDefault();
    entry->channel = std::make_shared<MethodChannel>(Channels::bgChannel, std::move(messenger));

    const std::shared_ptr<MethodChannel> channel = entry->channel;
    TheState* state = entry->di->theState.get();
    const auto announce = [channel] {
        channel->invokeMethod(
            QStringLiteral("updateHabitsListWidgets"), nullptr, [](const MethodResponse& response) {
                if (response.error)
                    LogUtil::d(QStringLiteral("bg_channel updateHabitsListWidgets failed: ") +
                               response.error->message);
            });
    };
    // The callback covers later changes; the direct call after it covers the list as it stands at
    // start.
    state->setOnHabitsListUpdated(announce);
    announce();

    // The entry owns the container, and the channel's handler lives as long as the entry.
    const std::weak_ptr<Di> di = entry->di;
    const auto handler = std::make_shared<HabitsRequestHandler>(
        HabitsRequestHandler::Entry::Background,
        [di] {
            // The lock keeps the container alive for the length of the call. Once the entry is
            // gone, requests get an empty list and tracked steps are dropped.
            const auto container = di.lock();
            return container ? container->theState->activeHabits() : QList<Habit>();
        },
        [di](qint64 habitId, bool onlyIncrement) {
            if (const auto container = di.lock())
                container->theState->trackHabitCurrentStep(habitId, onlyIncrement);
        },
        HabitsRequestHandler::consumedOver(channel), entry->di->analytics());
    channel->setMethodCallHandler([handler](const MethodCall& call, const MethodReply& reply) {
        handler->handle(call, reply);
    });
    return entry;
}
