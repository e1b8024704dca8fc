#pragma once

#include "platform/platform.h"
#include "platform_plugins/methodchannel.h"
#include "startup/di.h"

#include <memory>

// The mobile platform: every service that needs the host talks to the native side over the
// named channels of one messenger. The store and the version are handed in.
class PlatformPlugins final : public Platform {
public:
    PlatformPlugins(Env env, std::shared_ptr<BinaryMessenger> messenger,
                    std::shared_ptr<StorageProvider> storageProvider, PackageInfo version,
                    std::shared_ptr<SystemUrlHandler> urlHandler = nullptr);

    std::shared_ptr<NotificationChannel> notificationChannel() override {
        return m_notificationChannel;
    }
    std::shared_ptr<LinksHandler> linksHandler() override { return m_linksHandler; }
    // New on each access, like the cloud service it stands for.
    std::shared_ptr<Analytics> analytics() override;
    std::shared_ptr<CrashReporter> crashReporter() override;
    std::shared_ptr<InAppUpdate> inAppUpdate() override { return m_inAppUpdate; }
    std::shared_ptr<PackageInfoProvider> packageInfoProvider() override {
        return m_packageInfoProvider;
    }
    std::shared_ptr<Share> share() override { return m_share; }
    std::shared_ptr<UrlLauncher> urlLauncher() override;
    std::shared_ptr<StorageProvider> storageProvider() override { return m_storageProvider; }
    std::shared_ptr<FgChannel> fgChannel() override { return m_fgChannel; }
    std::shared_ptr<PlatformScreens> platformScreens() override { return m_platformScreens; }
    std::shared_ptr<InAppReview> inAppReview() override { return m_inAppReview; }
    std::shared_ptr<DumpChannel> dumpChannel() override { return m_dumpChannel; }

    // Held for the native side; no call of it is used.
    const MethodChannel& platformChannel() const { return m_platformChannel; }

    const Env env;

private:
    std::shared_ptr<BinaryMessenger> m_messenger;
    MethodChannel m_platformChannel;
    std::shared_ptr<SystemUrlHandler> m_urlHandler;
    std::shared_ptr<NotificationChannel> m_notificationChannel;
    std::shared_ptr<LinksHandler> m_linksHandler;
    std::shared_ptr<InAppUpdate> m_inAppUpdate;
    std::shared_ptr<PackageInfoProvider> m_packageInfoProvider;
    std::shared_ptr<Share> m_share;
    std::shared_ptr<StorageProvider> m_storageProvider;
    std::shared_ptr<FgChannel> m_fgChannel;
    std::shared_ptr<PlatformScreens> m_platformScreens;
    std::shared_ptr<InAppReview> m_inAppReview;
    std::shared_ptr<DumpChannel> m_dumpChannel;
};

// What the background entry keeps alive while the native side talks to it.
struct BackgroundEntry {
    std::shared_ptr<Di> di;
    std::shared_ptr<MethodChannel> channel;
};

// The entry the native side starts without a window: logging off, the container built, the
// list changes announced and the home-screen requests served on "app.channel.bg_channel". A
// core application object must exist. `platformFactory` defaults to the one start-up uses.
std::shared_ptr<BackgroundEntry> bgMain(std::shared_ptr<BinaryMessenger> messenger,
                                        DiFactory::PlatformFactory platformFactory = {});
