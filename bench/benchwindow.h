#pragma once

// What the benchmarks that show the program's own items in a window share.
#include "appcontext.h"
#include "benchstore.h"
#include "shell/bundledfonts.h"
#include "startup/di.h"
#include "startup/logutil.h"
#include "stories/storiesrepo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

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

// The program's shared objects over a fresh documents folder whose store holds `habits` benchmark
// habits, an engine with the module, and an empty window, offscreen unless QT_QPA_PLATFORM says
// otherwise: what a benchmark needs to time the program's own items being built and shown.
class BenchWindow {
public:
    // `prepare` runs on the engine before the window is loaded.
    BenchWindow(int& argc, char** argv, int habits,
                const std::function<void(QQmlEngine&)>& prepare = {})
        : m_documents(setUpEnvironment(m_home))
        , m_app(argc, argv) {
        fillStore(m_documents, habits);
        QQuickStyle::setStyle(QStringLiteral("Material"));
        BundledFonts::load();
        m_context = std::make_unique<AppContext>(
            AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_context->attachTo(&m_engine);
        if (prepare)
            prepare(m_engine);
        m_engine.loadData(emptyWindowQml);
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
    }

    // False when the window did not come up and show a frame.
    bool shown() { return m_window && nextFrame(m_window); }
    AppContext& context() { return *m_context; }

    struct Times {
        double build = 0, firstFrame = 0, nextFrame = 0;
    };
    // Builds the item `qml` describes in the window (filling it when `fill`), and times it from
    // the start to its end of building, to its first frame, and one frame more; then removes it.
    // None, with the reason printed, when the text does not build.
    std::optional<Times> time(const QByteArray& qml, bool fill) {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        Times times;
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
        if (!item) {
            std::printf("%s\n", qPrintable(component.errorString()));
            return std::nullopt;
        }
        item->setParentItem(m_window->contentItem());
        if (fill)
            item->setSize(m_window->contentItem()->size());
        times.build = timer.nsecsElapsed() / 1e6;
        nextFrame(m_window);
        times.firstFrame = timer.nsecsElapsed() / 1e6;
        timer.restart();
        nextFrame(m_window);
        times.nextFrame = timer.nsecsElapsed() / 1e6;
        item.reset();
        QCoreApplication::processEvents();
        return times;
    }

private:
    static QString setUpEnvironment(const QTemporaryDir& home) {
        const QString documents = home.filePath(QStringLiteral("Documents"));
        qputenv("XDG_DOCUMENTS_DIR", documents.toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        LoggerHolder::install(std::make_shared<LoggerNothing>());
        return documents;
    }

    QTemporaryDir m_home;
    QString m_documents;
    QGuiApplication m_app;
    std::unique_ptr<AppContext> m_context;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};
