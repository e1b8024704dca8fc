// The statistics section against the active habits section over the same stored habits: the
// time to build each and show its first frame, and the time of one more frame once it stands.
// Offscreen, software renderer unless QT_QUICK_BACKEND says otherwise.
#include "appcontext.h"
#include "bench_common.h"
#include "benchstore.h"
#include "benchwindow.h"
#include "startup/di.h"
#include "startup/logutil.h"
#include "stories/storiesrepo.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

struct Figures {
    QList<double> build, firstFrame, frame;
};

void measure(QQmlEngine& engine, QQuickWindow* window, const char* type, Figures& figures) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport TopWork\n") + type + " {}", QUrl());
    QElapsedTimer timer;
    timer.start();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        std::printf("%s\n", qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(window->contentItem());
    item->setSize(window->contentItem()->size());
    figures.build.append(timer.nsecsElapsed() / 1e6);
    nextFrame(window);
    figures.firstFrame.append(timer.nsecsElapsed() / 1e6);
    timer.restart();
    nextFrame(window);
    figures.frame.append(timer.nsecsElapsed() / 1e6);
    delete item;
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 7;
    const int count = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 500;
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    qputenv("XDG_DOCUMENTS_DIR", documents.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    QGuiApplication app(argc, argv);
    fillStore(documents, count);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadBundledFonts();
    AppContext context(AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    context.attachTo(&engine);
    engine.loadData(emptyWindowQml);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window || !nextFrame(window))
        return 1;
    std::printf("statistics against the active habits, %d habits (%s, medians of %d runs)\n",
                int(context.state()->habitsToShow().size()),
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);

    Figures statistic, active;
    // One warm-up each, then alternated so that the machine's load falls on both alike.
    measure(engine, window, "ScreenStatisticContent", statistic);
    measure(engine, window, "ScreenActiveHabitsContent", active);
    statistic = {};
    active = {};
    for (int i = 0; i < runs; ++i) {
        measure(engine, window, "ScreenStatisticContent", statistic);
        measure(engine, window, "ScreenActiveHabitsContent", active);
    }
    const auto row = [](const char* name, const Figures& f) {
        std::printf("  %-22s build %7.1f ms  to first frame %7.1f ms  one more frame %6.1f ms\n",
                    name, median(f.build), median(f.firstFrame), median(f.frame));
    };
    row("statistics section", statistic);
    row("active habits section", active);
    return 0;
}
