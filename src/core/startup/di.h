#pragma once

#include "domain/dumpmanager.h"
#include "domain/features.h"
#include "domain/habitreminderidprovider.h"
#include "domain/notificationsfacade.h"
#include "domain/repo.h"
#include "domain/storage.h"
#include "domain/storageprefs.h"
#include "domain/thestate.h"
#include "platform/env.h"
#include "platform/platform.h"

#include <functional>
#include <memory>

class NewsCallbacks;
class SaveHabitCallbacks;
class StatisticCallbacks;
class StoriesCallbacks;
class StoriesRepo;

// The dependency container: created once at start-up, kept for the life of the process.
// Getters build new thin objects on every call; their state lives in the store or the platform.
class Di {
public:
    Di(Env env, std::shared_ptr<Platform> platform);

    // Initialises the platform, opens the store, reads the version and builds the state.
    void init();

    std::shared_ptr<Analytics> analytics() const { return platform->analytics(); }
    std::shared_ptr<CrashReporter> crashReporter() const { return platform->crashReporter(); }
    std::shared_ptr<LinksHandler> linksHandler() const { return platform->linksHandler(); }
    std::shared_ptr<UrlLauncher> urlLauncher() const { return platform->urlLauncher(); }
    std::shared_ptr<InAppReview> inAppReview() const { return platform->inAppReview(); }
    std::shared_ptr<InAppUpdate> inAppUpdate() const { return platform->inAppUpdate(); }
    std::shared_ptr<FgChannel> fgChannel() const { return platform->fgChannel(); }

    std::shared_ptr<Repo> repo() const { return std::make_shared<Repo>(storage); }
    std::shared_ptr<HabitsRepo> habitsRepo() const { return std::make_shared<HabitsRepo>(storage); }
    std::shared_ptr<HabitReminderIdProvider> habitReminderIdProvider() const {
        return std::make_shared<HabitReminderIdProvider>(storage);
    }
    std::shared_ptr<NotificationsFacade> notificationsFacade() const {
        return std::make_shared<NotificationsFacade>(platform->notificationChannel());
    }
    std::shared_ptr<DumpManager> dumpManager() const {
        return std::make_shared<DumpManager>(platform->dumpChannel(), storage, packageInfo,
                                             notificationsFacade());
    }

    // The habit editor's id issuers and its "saveHabit" event.
    std::shared_ptr<SaveHabitCallbacks> saveHabitCallbacks() const;
    // The news screen's feature questions, over the link opener and the state.
    std::shared_ptr<NewsCallbacks> newsCallback() const;
    std::shared_ptr<StatisticCallbacks> statisticCallbacks() const;
    std::shared_ptr<StoriesCallbacks> storiesCallbacks() const;

    // "1.23.0 (68)"
    QString getVersionFormatted() const;
    // "Top Work" followed by the flavor's visible name.
    QString appNameWithFlavor() const;

    const Env env;
    const std::shared_ptr<Platform> platform;
    std::shared_ptr<Storage> storage;
    PackageInfo packageInfo;
    std::shared_ptr<FeatureManager> featureManager;
    // Lives as long as the container; the UI publishes it without taking ownership.
    std::shared_ptr<TheState> theState;
};

// Builds the container for the running system.
class DiFactory {
public:
    using PlatformFactory = std::function<std::shared_ptr<Platform>(const Env&)>;

    // The stub platform in interface tests, else the platform of this system.
    // `documents` finds the store's folder on the desktop systems; `notifications`, when given,
    // shows the reminders there instead of the recording stub.
    static std::shared_ptr<Di> theDefault(std::shared_ptr<SystemUrlHandler> urlHandler = nullptr,
                                          StorageProviderPrefs::DocumentsLocator documents =
                                              &StorageProviderPrefs::documentsFolder,
                                          std::shared_ptr<NotificationChannel> notifications = nullptr);
    static std::shared_ptr<Di> createDi(const PlatformFactory& platformFactory);
    // Throws "Unsupported platform!" on a system without an implementation.
    static std::shared_ptr<Platform> realPlatform(const Env& env,
                                                  std::shared_ptr<SystemUrlHandler> urlHandler,
                                                  StorageProviderPrefs::DocumentsLocator documents =
                                                      &StorageProviderPrefs::documentsFolder,
                                                  std::shared_ptr<NotificationChannel> notifications =
                                                      nullptr);
    static std::shared_ptr<Platform> stubPlatform(const Env& env);
    // The local repository in interface tests and on the desktop systems; throws "Unsupported
    // platform!" elsewhere. On the desktop a server address in TOPWORK_STORIES_URL (http or
    // https) selects the shared stories of that document database instead; any other value is
    // logged and ignored.
    static std::shared_ptr<StoriesRepo> storiesRepo();
    // The same choice with the variable's value handed in.
    static std::shared_ptr<StoriesRepo> storiesRepo(const QString& storiesUrl);
};
