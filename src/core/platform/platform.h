#pragma once

#include "domain/storage.h"
#include "platform/services.h"

#include <memory>

// Everything the program needs from its host, chosen once at start-up.
class Platform {
public:
    virtual ~Platform() = default;

    // Prepares the analytics service; called once before the store is opened.
    virtual void init() { analytics()->init(); }

    virtual std::shared_ptr<NotificationChannel> notificationChannel() = 0;
    virtual std::shared_ptr<LinksHandler> linksHandler() = 0;
    virtual std::shared_ptr<Analytics> analytics() = 0;
    virtual std::shared_ptr<CrashReporter> crashReporter() = 0;
    virtual std::shared_ptr<InAppUpdate> inAppUpdate() = 0;
    virtual std::shared_ptr<PackageInfoProvider> packageInfoProvider() = 0;
    virtual std::shared_ptr<Share> share() = 0;
    virtual std::shared_ptr<UrlLauncher> urlLauncher() = 0;
    virtual std::shared_ptr<StorageProvider> storageProvider() = 0;
    virtual std::shared_ptr<FgChannel> fgChannel() = 0;
    virtual std::shared_ptr<PlatformScreens> platformScreens() = 0;
    virtual std::shared_ptr<InAppReview> inAppReview() = 0;
    virtual std::shared_ptr<DumpChannel> dumpChannel() = 0;
};
