/*
 * Judges an address by its parsed scheme and content without opening it; launching hands it to the
 * desktop and returns the desktop's answer.
 */
#include "desktopurlhandler.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopUrlHandler::canLaunch(const QString& url) {
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    // A mailto address has no host; the recipient is its path.
    if (scheme == QLatin1String("mailto"))
        return !parsed.path().isEmpty();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !parsed.host().isEmpty();
}

bool DesktopUrlHandler::launch(const QString& url) {
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}
