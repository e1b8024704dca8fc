#pragma once

// What the benchmarks that show the program's own items in a window share.
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QTimer>

// The bundled fonts, with Roboto as the application's font, as the program has them.
inline void loadBundledFonts() {
    for (const char* font :
         {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Medium.ttf",
          ":/assets/fonts/Roboto-Bold.ttf", ":/assets/fonts/MaterialIcons-Regular.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

// An empty Material window to put the measured items in.
inline const char* const emptyWindowQml = R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow { width: 480; height: 800; visible: true }
)";

// Waits for the window's next frame; false when none comes within ten seconds.
inline bool nextFrame(QQuickWindow* window) {
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}
