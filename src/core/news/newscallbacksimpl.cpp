/*
 * Answers the news screen's feature questions from the state and passes its links and mail
 * addresses to the launcher. Either may be absent: without the state each feature reads as off,
 * and without the launcher a request does nothing.
 */
#include "newscallbacksimpl.h"

#include "domain/features.h"
#include "domain/thestate.h"

NewsCallbacksImpl::NewsCallbacksImpl(std::shared_ptr<UrlLauncher> urlLauncher, TheState* state)
    : m_urlLauncher(std::move(urlLauncher))
    , m_state(state) {}

bool NewsCallbacksImpl::isDesktopWindowsFeatureOn() const {
    return m_state && m_state->isFeatureOn(Feature::DESKTOP_WINDOWS);
}

bool NewsCallbacksImpl::isStoriesFeatureOn() const {
    return m_state && m_state->isFeatureOn(Feature::STORIES);
}

bool NewsCallbacksImpl::isDumpFeatureOn() const {
    return m_state && m_state->isFeatureOn(Feature::DUMP);
}

void NewsCallbacksImpl::askToLaunchUrl(const QString& url) {
    if (m_urlLauncher)
        m_urlLauncher->askToLaunchUrl(url);
}

void NewsCallbacksImpl::askToSendEmail(const QString& address) {
    if (m_urlLauncher)
        m_urlLauncher->askToSendEmail(address);
}
