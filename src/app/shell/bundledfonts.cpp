#include "bundledfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QString>

namespace BundledFonts {

void registerAll() {
    for (const char* font :
         {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Medium.ttf",
          ":/assets/fonts/Roboto-Bold.ttf", ":/assets/fonts/MaterialIcons-Regular.ttf"}) {
        const QString path = QString::fromLatin1(font);
        // The fonts are stored uncompressed, so the font engine reads them where they lie in
        // the program. Registered by name, a resource font is copied onto the heap once to be
        // registered and once more for every face that is drawn.
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
            resource.size() > 0) {
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char*>(resource.data()), qsizetype(resource.size())));
        } else {
            QFontDatabase::addApplicationFont(path);
        }
    }
}

void makeRobotoTheApplicationFont() {
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

void load() {
    registerAll();
    makeRobotoTheApplicationFont();
}

} // namespace BundledFonts
