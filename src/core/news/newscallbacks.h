#pragma once

#include <QString>

// What the news screen needs from the rest of the program: which of its entries the feature
// flags allow, and the link opener its entries lead outside through. Opening the editor or the
// planned habits from a news entry is the screen's own navigation, so it is not part of this
// interface.
class NewsCallbacks {
public:
    virtual ~NewsCallbacks() = default;

    virtual bool isDesktopWindowsFeatureOn() const = 0;
    virtual bool isStoriesFeatureOn() const = 0;
    virtual bool isDumpFeatureOn() const = 0;

    virtual void askToLaunchUrl(const QString& url) = 0;
    virtual void askToSendEmail(const QString& address) = 0;
};
