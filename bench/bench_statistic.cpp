// The statistics section against the active habits section over the same stored habits: the
// time to build each and show its first frame, and the time of one more frame once it stands.
// Offscreen, software renderer unless QT_QUICK_BACKEND says otherwise.
#include "bench_common.h"
#include "benchwindow.h"

#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

struct Figures {
    QList<double> build, firstFrame, frame;
};

void measure(BenchWindow& bench, const char* type, Figures& figures) {
    const auto times =
        bench.time(QByteArray("import QtQuick\nimport TopWork\n") + type + " {}", true);
    if (!times)
        return;
    figures.build.append(times->build);
    figures.firstFrame.append(times->firstFrame);
    figures.frame.append(times->nextFrame);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 7;
    const int count = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 500;
    BenchWindow bench(argc, argv, count);
    if (!bench.shown())
        return 1;
    std::printf("statistics against the active habits, %d habits (%s, medians of %d runs)\n",
                int(bench.context().state()->habitsToShow().size()),
                qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);

    Figures statistic, active;
    // One warm-up each, then alternated so that the machine's load falls on both alike.
    measure(bench, "ScreenStatisticContent", statistic);
    measure(bench, "ScreenActiveHabitsContent", active);
    statistic = {};
    active = {};
    for (int i = 0; i < runs; ++i) {
        measure(bench, "ScreenStatisticContent", statistic);
        measure(bench, "ScreenActiveHabitsContent", active);
    }
    const auto row = [](const char* name, const Figures& f) {
        std::printf("  %-22s build %7.1f ms  to first frame %7.1f ms  one more frame %6.1f ms\n",
                    name, median(f.build), median(f.firstFrame), median(f.frame));
    };
    row("statistics section", statistic);
    row("active habits section", active);
    return 0;
}
