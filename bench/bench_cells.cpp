// The cost of a step cell: ten cards of a hundred-step habit built and shown collapsed (one row
// of seven cells each) and expanded (fifteen rows), in one window. The difference, divided by
// the cells it adds, is the time one cell costs. Offscreen, software renderer unless
// QT_QUICK_BACKEND says otherwise.
#include "bench_common.h"
#include "benchwindow.h"

#include <QQmlContext>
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

void measure(BenchWindow& bench, bool expanded, Figures& figures) {
    const auto times = bench.time(QStringLiteral(R"(
import QtQuick
import TopWork
Column {
    Repeater {
        model: %1
        HabitCard { width: 480; habit: benchHabit; expanded: %2; expandDuration: 0 }
    }
})").arg(cards).arg(expanded ? QStringLiteral("true") : QStringLiteral("false")).toUtf8(), false);
    if (!times)
        return;
    figures.build.append(times->build);
    figures.shown.append(times->firstFrame);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 9;
    BenchWindow bench(argc, argv, 0, [](QQmlEngine& engine) {
        engine.rootContext()->setContextProperty(QStringLiteral("benchHabit"),
                                                 QVariant::fromValue(longHabit()));
    });
    if (!bench.shown())
        return 1;

    Figures collapsed, expanded;
    // One warm-up each, then alternated so that the machine's load falls on both alike.
    measure(bench, false, collapsed);
    measure(bench, true, expanded);
    collapsed = {};
    expanded = {};
    for (int i = 0; i < runs; ++i) {
        measure(bench, false, collapsed);
        measure(bench, true, expanded);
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
