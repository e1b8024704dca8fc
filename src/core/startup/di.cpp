/*
 * Assembles the program's services: a factory picks the platform, the container takes it and init
 * fills in the store, version, features and state. Until init has run, the getters that build on
 * the store or the state would pass on null pointers, which is why createDi calls it before
 * handing the container out. The interface-test flag overrides both the choice of platform and the
 * choice of stories repository.
 */
#include "di.h"

#include "news/newscallbacksimpl.h"
#include "platform_stub/platformstub.h"
#include "save_habit/savehabitcallbackimpl.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"
#include "statistic/statisticcallbacks.h"
#include "stories/docdb/couchdocdb.h"
#include "stories/storiescallbacks.h"
#include "stories/storiesrepo.h"
#include "stories/storiesrepocloud.h"

#include <stdexcept>

// The parameters share the members' names and platform is moved from, so code added to the body
// must go through this->platform.
Di::Di(Env env, std::shared_ptr<Platform> platform)
    : env(env)
    , platform(std::move(platform)) {}

void Di::init() {
    platform->init();
    // Must precede the state: repo() copies the storage pointer at the moment of the call, so a
    // state built earlier would keep a repository over a null store.
    storage = platform->storageProvider()->provide();
    packageInfo = platform->packageInfoProvider()->provide();
#ifdef TOPWORK_DEVELOPMENT_BUILD
    constexpr bool release = false;
#else
    constexpr bool release = true;
#endif
    featureManager = std::make_shared<FeatureManager>(release);
    // Built last because it takes the store, the package data and the feature manager assigned
    // above.
    theState = std::make_shared<TheState>(repo(), notificationsFacade(), packageInfo, analytics(),
                                          featureManager, inAppReview(), inAppUpdate());
}

std::shared_ptr<SaveHabitCallbacks> Di::saveHabitCallbacks() const {
    return std::make_shared<SaveHabitCallbackImpl>(repo(), habitReminderIdProvider(), analytics());
}

std::shared_ptr<NewsCallbacks> Di::newsCallback() const {
    // Passes a plain pointer that does not keep the state alive, so the callbacks must not use it
    // after the container is gone.
    return std::make_shared<NewsCallbacksImpl>(urlLauncher(), theState.get());
}

std::shared_ptr<StatisticCallbacks> Di::statisticCallbacks() const {
    return std::make_shared<StatisticCallbacksImpl>();
}

std::shared_ptr<StoriesCallbacks> Di::storiesCallbacks() const {
    return std::make_shared<StoriesCallbacksImpl>(env);
}

QString Di::getVersionFormatted() const {
    return QStringLiteral("%1 (%2)").arg(packageInfo.versionName).arg(packageInfo.versionCode);
}

QString Di::appNameWithFlavor() const {
    return QStringLiteral("Top Work") + FlavorX::visibleName(env.flavor);
}

std::shared_ptr<Di> DiFactory::theDefault(std::shared_ptr<SystemUrlHandler> urlHandler,
                                          StorageProviderPrefs::DocumentsLocator documents,
                                          std::shared_ptr<NotificationChannel> notifications) {
    // The three arguments are ignored in this case; the stub platform gets only the environment.
    if (TestHooks::isUiTest)
        return createDi(&DiFactory::stubPlatform);
    // Captured by value, so the factory holds its own references to the handlers instead of
    // pointing at this call's parameters.
    return createDi([urlHandler, documents, notifications](const Env& env) {
        return realPlatform(env, urlHandler, documents, notifications);
    });
}

std::shared_ptr<Di> DiFactory::createDi(const PlatformFactory& platformFactory) {
    const Env env = EnvProvider::provide();
    // The same environment goes to the platform and the container, so both agree on the flavor.
    auto di = std::make_shared<Di>(env, platformFactory(env));
    di->init();
    return di;
}

std::shared_ptr<Platform> DiFactory::realPlatform(const Env& env,
                                                  std::shared_ptr<SystemUrlHandler> urlHandler,
                                                  StorageProviderPrefs::DocumentsLocator documents,
                                                  std::shared_ptr<NotificationChannel> notifications) {
#if defined(Q_OS_ANDROID)
    // Qt defines Q_OS_LINUX on Android as well, so this branch has to come first or Android would
    // get the desktop Linux platform.
    throw std::runtime_error("Unsupported platform!");
#elif defined(Q_OS_LINUX)
    return std::make_shared<PlatformLinux>(env, std::move(urlHandler), std::move(documents),
                                           nullptr, std::move(notifications));
#elif defined(Q_OS_WIN)
    return std::make_shared<PlatformWindows>(env, std::move(urlHandler), std::move(documents),
                                             nullptr, std::move(notifications));
#else
    Q_UNUSED(env);
    Q_UNUSED(urlHandler);
    Q_UNUSED(documents);
    Q_UNUSED(notifications);
    throw std::runtime_error("Unsupported platform!");
#endif
}

std::shared_ptr<Platform> DiFactory::stubPlatform(const Env& env) {
    return std::make_shared<PlatformStub>(env);
}

std::shared_ptr<StoriesRepo> DiFactory::storiesRepo() {
    // An unset variable reads as an empty string, which selects the local repository without a log
    // line.
    return storiesRepo(qEnvironmentVariable("TOPWORK_STORIES_URL"));
}

std::shared_ptr<StoriesRepo> DiFactory::storiesRepo(const QString& storiesUrl) {
    // Tested before the address, so interface tests stay local even when a server is configured.
    if (TestHooks::isUiTest)
        return std::make_shared<StoriesRepoLocal>();
#if !defined(Q_OS_ANDROID) && (defined(Q_OS_LINUX) || defined(Q_OS_WIN))
    if (!storiesUrl.isEmpty()) {
        if (const std::optional<QUrl> server = CouchDocDb::parseServerUrl(storiesUrl)) {
            // User name and password can be part of the address; they are stripped from the logged
            // text, while the database still receives the full address.
            LogUtil::d(QStringLiteral("Stories from %1")
                           .arg(server->toDisplayString(QUrl::RemoveUserInfo)));
            return std::make_shared<StoriesRepoCloud>(std::make_unique<CouchDocDb>(*server));
        }
        LogUtil::d(QStringLiteral("TOPWORK_STORIES_URL is not an http or https address; the "
                                  "stories stay in memory"));
    }
    return std::make_shared<StoriesRepoLocal>();
#else
    Q_UNUSED(storiesUrl);
    throw std::runtime_error("Unsupported platform!");
#endif
}
