#pragma once

#include <QString>

// Addresses outside the program that the shell opens.
namespace Links {
// The mobile app's page in the store, offered by the welcome dialog.
inline const QString storePage =
    QStringLiteral("https://play.google.com/store/apps/details?id=app.topwork");
} // namespace Links
