// What a collapsed habit card costs to build and show, and what its pieces cost alone: twenty
// copies of each in one window, the time per copy. Offscreen, software renderer unless
// QT_QUICK_BACKEND says otherwise.
#include "bench_common.h"
#include "benchwindow.h"

#include <QQmlContext>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

// The QML module is linked in statically, so its plugin needs this reference; without it, "import
// TopWork" in the timed snippets could not be resolved.
Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

// Serves as both the Repeater's model and the divisor of the medians, so the printed time stays
// per copy if this changes.
constexpr int copies = 20;

// The start date is counted back from today, so the three progress entries keep the same distance
// to the current day whenever the benchmark runs.
Habit benchHabit() {
    return Habit(HabitFields{
        .id = 1,
        .name = QStringLiteral("Read twenty pages every evening"),
        .motivation = QStringLiteral("A new book"),
        .start = GDate::today().subtractDays(3),
        .progress = {1, 1, 0},
        .period = HabitPeriodSeveralInDays(1, 1),
        .stepsCount = 21,
        .gradientIndex = 7,
        .letters = QStringLiteral("TOPWORK"),
    });
}

struct Piece {
    // Printed in the result row and searched for the second argument.
    const char* label;
    // Must be a single QML object, since it becomes the Repeater's delegate. Pieces wrapped in an
    // Item pass on an implicitHeight or set a height where the Column needs one to stack the
    // copies.
    const char* qml;
};

// Each piece is wrapped in a Column of `copies` repeats; `facts` is one card state per copy.
const Piece pieces[] = {
    {"whole card, collapsed", "HabitCard { width: 480; habit: benchHabit }"},
    {"card state", "Item { HabitCardState { habit: benchHabit } }"},
    {"header", R"(Item { width: 480; implicitHeight: h.implicitHeight
        HabitCardState { id: s; habit: benchHabit }
        HabitHeader { id: h; width: 480; facts: s; sizes: HabitCards.sizes(1); expanded: false
            expandMs: 0; interactive: true; listT: 1; grey: "grey" } })"},
    {"step grid, one row", R"(Item { width: 480; implicitHeight: g.implicitHeight
        HabitCardState { id: s; habit: benchHabit }
        StepGrid { id: g; width: 480; facts: s; sizes: HabitCards.sizes(1); expanded: false
            expandMs: 0; interactive: true; listT: 1; animateFinished: true
            animateCurrentStep: true; background: "white"; grey: "grey"; closedColor: "grey" } })"},
    {"footer, collapsed", R"(Item { width: 480; implicitHeight: f.implicitHeight
        HabitCardState { id: s; habit: benchHabit }
        HabitFooter { id: f; width: 480; facts: s; sizes: HabitCards.sizes(1); expanded: false
            expandMs: 0; interactive: true; listT: 1; showAllDates: false; grey: "grey" } })"},
    {"card gradient", R"(CardGradient { width: 456; height: 60
        colors: ["#ff0000", "#00ff00", "#0000ff"] })"},
    {"step cell", R"(Item { width: 65; height: 60
        HabitCardState { id: s; habit: benchHabit }
        StepCellLook { id: look; fontFamily: Theme.fontFamily; iconFontFamily: Theme.iconFontFamily }
        StepFace { width: 65; height: 60; card: s; look: look; step: 2 } })"},
    {"card icon button", R"(CardIconButton { iconName: "archive"; label: "Archive"
        sizes: HabitCards.sizes(1) })"},
    {"info line", R"(InfoLine { width: 480; sizes: HabitCards.sizes(1); grey: "grey"
        icon: "trending_up"; text: "Step 3 of 21" })"},
};

} // namespace

// Arguments: the number of runs (9), then optionally a part of a piece's label to time that piece
// alone (for a profiler).
int main(int argc, char* argv[]) {
    // Text that is not a number converts to 0, which leaves only the warm-up and prints medians of
    // 0.
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 9;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    BenchWindow bench(argc, argv, 0, [](QQmlEngine& engine) {
        // The snippets refer to the habit by this bare name, so it has to stand in the root
        // context, where each delegate can look it up.
        engine.rootContext()->setContextProperty(QStringLiteral("benchHabit"),
                                                 QVariant::fromValue(benchHabit()));
    });
    if (!bench.shown())
        return 1;
    std::printf("a collapsed card and its pieces, %d copies (%s, medians of %d runs, per copy)\n",
                copies, qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")), runs);
    for (const Piece& piece : pieces) {
        // A case-sensitive substring match: "step" selects both "step grid, one row" and "step
        // cell".
        if (!only.isEmpty() && !QString::fromUtf8(piece.label).contains(only))
            continue;
        // The count goes in first and the piece last, so a percent sign followed by a digit in a
        // piece's own text would not be taken for a placeholder.
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import TopWork
Column { Repeater { model: %1; %2 } })")
                                   .arg(copies)
                                   .arg(QString::fromUtf8(piece.qml))
                                   .toUtf8();
        QList<double> build, shown;
        bench.time(qml, false); // warm-up: compiling the types
        for (int i = 0; i < runs; ++i) {
            // One failed run ends the program with 1; rows already printed stay valid.
            const auto times = bench.time(qml, false);
            if (!times)
                return 1;
            build.append(times->build);
            shown.append(times->firstFrame);
        }
        // Each sample covers the whole Column, so a median of 30 ms is printed as 1.5 ms. The cost
        // of the Column, the Repeater and the frame itself is spread over the copies too.
        std::printf("  %-24s build %7.3f ms  shown %7.3f ms\n", piece.label, median(build) / copies,
                    median(shown) / copies);
    }
    return 0;
}
