#pragma once

#include <QString>

// Every address outside the program that it opens or shows, in one place: the project's pages,
// its store pages, its channel and its mail addresses.
namespace Links {
// The mobile app's page in the store, offered by the welcome dialog, the about screen and the
// feedback panel.
inline const QString storePage =
    QStringLiteral("https://play.google.com/store/apps/details?id=app.topwork");
// Joining the mobile app's early versions in the store.
inline const QString betaTesting =
    QStringLiteral("https://play.google.com/apps/testing/app.topwork");
inline const QString snapStore = QStringLiteral("https://snapcraft.io/topwork-tracker");

inline const QString webSiteAddress = QStringLiteral("topwork.app");
inline const QString webSite = QStringLiteral("https://topwork.app");
inline const QString windowsDownload = QStringLiteral("https://topwork.app/download/windows");
inline const QString pdfTracker = QStringLiteral("https://topwork.app/files/topwork-tracker.pdf");
inline const QString illustrations = QStringLiteral("https://topwork.app/illustrations");

inline const QString demoSiteAddress = QStringLiteral("demo.topwork.app");
inline const QString demoSite = QStringLiteral("https://demo.topwork.app");

inline const QString telegramHandle = QStringLiteral("@topwork_app");
inline const QString telegram = QStringLiteral("https://t.me/topwork_app");

inline const QString developerEmail = QStringLiteral("dev@topwork.app");
inline const QString designerEmail = QStringLiteral("design@topwork.app");
inline const QString illustratorEmail = QStringLiteral("art@topwork.app");
} // namespace Links
