// The smallest Qt Quick Material window: the yardstick for start-up to first frame.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <cstdio>

// Times a process from the top of main until a one-label Material window has swapped its first
// frame, prints the nanoseconds as a FIRST_FRAME line and quits.
int main(int argc, char* argv[]) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QGuiApplication app(argc, argv);
    // The style has to be chosen before the engine loads QML that imports Qt Quick Controls.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow { width: 480; height: 800; visible: true; title: "Bare"
    Label { anchors.centerIn: parent; text: "Bare"; font.pixelSize: 24 } }
)");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        std::printf("FIRST_FRAME %lld\n", static_cast<long long>(sinceStart.nsecsElapsed()));
        // Stdout into a pipe is fully buffered, so without the flush a parent waiting for the line
        // would see it only at exit.
        std::fflush(stdout);
        QGuiApplication::quit();
    }, Qt::SingleShotConnection);
    return app.exec();
}
