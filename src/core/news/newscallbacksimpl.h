/*
 * Pairs shared ownership of the launcher with a non-owning watch on the state.
 */
#pragma once

#include "news/newscallbacks.h"
#include "platform/services.h"

#include <QPointer>
#include <memory>

class TheState;

// The news screen's callbacks over the state's feature flags and the platform's link opener.
class NewsCallbacksImpl final : public NewsCallbacks {
public:
    NewsCallbacksImpl(std::shared_ptr<UrlLauncher> urlLauncher, TheState* state);

    bool isDesktopWindowsFeatureOn() const override;
    bool isStoriesFeatureOn() const override;
    bool isDumpFeatureOn() const override;
    void askToLaunchUrl(const QString& url) override;
    void askToSendEmail(const QString& address) override;

    std::shared_ptr<UrlLauncher> urlLauncher() const { return m_urlLauncher; }

private:
    std::shared_ptr<UrlLauncher> m_urlLauncher;
    // Turns null when the state is destroyed, so the flag queries then answer false instead of
    // reaching a dead object.
    QPointer<TheState> m_state;
};
