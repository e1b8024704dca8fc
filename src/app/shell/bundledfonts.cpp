#include "bundledfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>

namespace BundledFonts {

void registerAll() {
    for (const char* font :
         {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Medium.ttf",
          ":/assets/fonts/Roboto-Bold.ttf", ":/assets/fonts/MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
}

void makeRobotoTheApplicationFont() {
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

void load() {
    registerAll();
    makeRobotoTheApplicationFont();
}

} // namespace BundledFonts
