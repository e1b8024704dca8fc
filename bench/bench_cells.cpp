// The cost of a step cell: ten cards of a hundred-step habit built and shown collapsed (one row
// of seven cells each) and expanded (fifteen rows), in one window. The difference, divided by
// the cells it adds, is the time one cell costs. Offscreen, software renderer unless
// QT_QUICK_BACKEND says otherwise.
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
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

constexpr int cards = 10;
constexpr int steps = 100;

// A habit of a hundred daily steps, a third of them open.
Habit longHabit() {
    QList<int> progress;
    for (int step = 0; step < 33; ++step)
        progress.append(step % 5 == 0 ? 0 : 1);
    return Habit(HabitFields{
        .id = 1,
        .name = QStringLiteral("Read twenty pages every evening"),
        .motivation = QStringLiteral("A new book"),
        .start = GDate::today().subtractDays(33),
        .progress = progress,
        .period = HabitPeriodSeveralInDays(1, 1),
        .stepsCount = steps,
        .gradientIndex = 7,
        .letters = QStringLiteral("TOPWORK"),
    });
}

struct Figures {
    QList<double> build, shown;
};

void measure(QQmlEngine& engine, QQuickWindow* window, bool expanded, Figures& figures) {
    QQmlComponent component(&engine);
    component.setData(QStringLiteral(R"(
import QtQuick
import TopWork
Column {
    Repeater {
        model: %1
        HabitCard { width: 480; habit: benchHabit; expanded: %2; expandDuration: 0 }
    }
})").arg(cards).arg(expanded ? QStringLiteral("true") : QStringLiteral("false")).toUtf8(), QUrl());
    QElapsedTimer timer;
    timer.start();
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        std::printf("%s\n", qPrintable(component.errorString()));
        return;
    }
    item->setParentItem(window->contentItem());
    figures.build.append(timer.nsecsElapsed() / 1e6);
    nextFrame(window);
    figures.shown.append(timer.nsecsElapsed() / 1e6);
    delete item;
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 9;
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    qputenv("XDG_DOCUMENTS_DIR", documents.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    QGuiApplication app(argc, argv);
    fillStore(documents, 0);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loadBundledFonts();
    AppContext context(AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    context.attachTo(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("benchHabit"),
                                             QVariant::fromValue(longHabit()));
    engine.loadData(emptyWindowQml);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window || !nextFrame(window))
        return 1;

    Figures collapsed, expanded;
    // One warm-up each, then alternated so that the machine's load falls on both alike.
    measure(engine, window, false, collapsed);
    measure(engine, window, true, expanded);
    collapsed = {};
    expanded = {};
    for (int i = 0; i < runs; ++i) {
        measure(engine, window, false, collapsed);
        measure(engine, window, true, expanded);
    }
    const int addedCells = cards * (15 * 7 - 7);
    std::printf("step cells: %d cards of %d steps (%s, medians of %d runs)\n", cards, steps,
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);
    std::printf("  collapsed (7 cells a card)     build %7.1f ms  shown %7.1f ms\n",
                median(collapsed.build), median(collapsed.shown));
    std::printf("  expanded (105 cells a card)    build %7.1f ms  shown %7.1f ms\n",
                median(expanded.build), median(expanded.shown));
    std::printf("  per added cell                 build %7.3f ms  shown %7.3f ms\n",
                (median(expanded.build) - median(collapsed.build)) / addedCells,
                (median(expanded.shown) - median(collapsed.shown)) / addedCells);
    return 0;
}
