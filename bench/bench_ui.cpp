// The habit list at work, offscreen: start-up to first frame with 0, 50 and 500 stored habits
// against a bare Qt Quick Material window, frame times while the list animates, and resident
// memory. Each measurement runs in a fresh child process (this program started again with
// --child), so that one run's caches and memory do not colour the next.
#include "appcontext.h"
#include "bench_common.h"
#include "benchstore.h"
#include "benchwindow.h"
#include "domain/repo.h"
#include "domain/storageprefs.h"
#include "main/rasterglyphs.h"
#include "startup/di.h"
#include "startup/logutil.h"
#include "stories/storiesrepo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

// The window of the bare yardstick, and the same window holding the active habits section.
const char* const bareWindowQml = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow { width: 480; height: 800; visible: true; title: "Bare"
    Label { anchors.centerIn: parent; text: "Bare"; font.pixelSize: 24 } }
)";

const char* const sectionWindowQml = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork
ApplicationWindow { width: 480; height: 800; visible: true; title: "Top Work"
    ScreenActiveHabitsContent { anchors.fill: parent }
    SnackbarHost { anchors.fill: parent }
    NewHabitButton { anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.margins: 16 } }
)";

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct FrameStats {
    double median = 0, p99 = 0, max = 0;
    int frames = 0, over32 = 0;
};

FrameStats statsOf(QList<double> intervals) {
    FrameStats stats;
    stats.frames = int(intervals.size());
    if (intervals.isEmpty())
        return stats;
    std::sort(intervals.begin(), intervals.end());
    stats.median = median(intervals);
    stats.p99 = intervals.at(std::min<qsizetype>(intervals.size() - 1,
                                                 qsizetype(intervals.size() * 0.99)));
    stats.max = intervals.last();
    stats.over32 = int(std::count_if(intervals.cbegin(), intervals.cend(),
                                     [](double ms) { return ms > 32.0; }));
    return stats;
}

// The graphics interface the scene graph renders with, as the window reports it.
const char* apiName(QQuickWindow* window) {
    const QSGRendererInterface* renderer = window->rendererInterface();
    switch (renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    case QSGRendererInterface::Vulkan:
        return "Vulkan";
    default:
        return "other";
    }
}

// The child: one window, one measurement, figures on standard output.
int runChild(int argc, char* argv[], const QString& what) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const bool bare = what.startsWith(QLatin1String("bare"));
    std::unique_ptr<AppContext> context;
    if (!bare) {
        BundledFonts::load();
        context = std::make_unique<AppContext>(
            AppContext::Shared::from(DiFactory::theDefault(), DiFactory::storiesRepo()));
    }
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    if (context)
        context->attachTo(&engine);
    // The section's text is drawn as the application draws it; the bare window stays Qt's own.
    std::optional<RasterGlyphs> rasterGlyphs;
    if (!bare)
        rasterGlyphs.emplace();
    engine.loadData(bare ? bareWindowQml : sectionWindowQml);
    if (rasterGlyphs)
        rasterGlyphs->forget();
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;

    QList<double> intervals;
    QElapsedTimer frameClock;
    bool recording = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (recording) {
            if (frameClock.isValid())
                intervals.append(frameClock.nsecsElapsed() / 1e6);
            frameClock.restart();
        }
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        std::printf("FIRST_FRAME %lld\n", static_cast<long long>(sinceStart.nsecsElapsed()));
        std::printf("API %s\n", apiName(window));
        std::fflush(stdout);
        if (what == QLatin1String("first-frame") || what == QLatin1String("bare")) {
            QGuiApplication::quit();
            return;
        }
        // Let the start settle before measuring anything else.
        QTimer::singleShot(1000, &app, [&] {
            if (what.endsWith(QLatin1String("memory"))) {
                std::printf("RSS_KB %ld\n", residentKb());
                QGuiApplication::quit();
                return;
            }
            TheState* state = context->state();
            const QList<Habit> shown = state->habitsToShow();
            recording = true;
            frameClock.invalidate();
            if (what == QLatin1String("step")) {
                // Today's step of each card on screen opens, as a click on its cell would.
                for (const Habit& habit : shown.mid(0, 6))
                    state->updateHabit(habit.onStepClicked(habit.todayStep()));
            } else if (shown.size() > 1) {
                // A card shrinks away and a new one grows in above the others.
                state->updateHabit(shown.at(1).makeArchived());
                state->addHabit(benchHabits(shown.size() + 1).constLast());
            }
            // A step reveal and the list's transitions are all over within a second.
            QTimer::singleShot(1000, &app, [&] {
                recording = false;
                const FrameStats s = statsOf(intervals);
                std::printf("FRAMES %d %.2f %.2f %.2f %d\n", s.frames, s.median, s.p99, s.max,
                            s.over32);
                QGuiApplication::quit();
            });
        });
    }, Qt::SingleShotConnection);
    return app.exec();
}

struct ChildRun {
    QString output;
    double ms = -1;
};

ChildRun runChildProcess(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    ChildRun run;
    QByteArray output;
    while (process.state() != QProcess::NotRunning && process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        if (run.ms < 0 && output.contains("FIRST_FRAME"))
            run.ms = timer.nsecsElapsed() / 1e6;
    }
    process.waitForFinished(60000);
    output += process.readAllStandardOutput();
    run.output = QString::fromUtf8(output);
    return run;
}

QString valueAfter(const QString& output, const QString& key) {
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(' ')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 && qstrcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, QString::fromLatin1(argv[2]));
    // A documents folder to try the application on by hand: --fill <folder> <habits>.
    if (argc > 3 && qstrcmp(argv[1], "--fill") == 0) {
        QCoreApplication app(argc, argv);
        fillStore(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]).toInt());
        return 0;
    }

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 7;
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir home;
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("HOME"), home.path());
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    if (!base.contains(QStringLiteral("QT_QPA_PLATFORM")))
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto withHabits = [&](int count) {
        const QString documents = home.filePath(QStringLiteral("Documents%1").arg(count));
        if (!QFile::exists(documents))
            fillStore(documents, count);
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documents);
        return env;
    };
    // A store of its own, for a run that changes what it finds.
    int freshStores = 0;
    auto withFreshHabits = [&](int count) {
        const QString documents =
            home.filePath(QStringLiteral("Fresh%1-%2").arg(count).arg(++freshStores));
        fillStore(documents, count);
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), documents);
        return env;
    };
    auto firstFrame = [&](const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& env) {
        return runChildProcess(program, arguments, env).ms;
    };

    std::printf("habit list benchmark (%s, medians of %d runs)\n",
                qPrintable(base.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);

    // Start-up: the bare window, the application, and the section alone in a window, alternated
    // so that disk caches and machine load affect all alike; one warm-up each.
    const QList<int> counts{0, 50, 500};
    const QStringList bareArgs{QStringLiteral("--child"), QStringLiteral("bare")};
    const QStringList sectionArgs{QStringLiteral("--child"), QStringLiteral("first-frame")};
    firstFrame(self, bareArgs, base);
    QList<double> bare;
    QHash<int, QList<double>> application, section;
    for (int count : counts) {
        firstFrame(QStringLiteral(TOPWORK_APP_BINARY), {}, withHabits(count));
        firstFrame(self, sectionArgs, withHabits(count));
    }
    for (int i = 0; i < runs; ++i) {
        bare.append(firstFrame(self, bareArgs, base));
        for (int count : counts) {
            application[count].append(
                firstFrame(QStringLiteral(TOPWORK_APP_BINARY), {}, withHabits(count)));
            section[count].append(firstFrame(self, sectionArgs, withHabits(count)));
        }
    }
    const double b = median(bare);
    std::printf("\nstart-up to first frame\n");
    std::printf("  bare Qt Quick Material window        %8.1f ms\n", b);
    for (int count : counts) {
        const double a = median(application.value(count));
        const double s = median(section.value(count));
        std::printf("  %3d habits: application            %8.1f ms  (%.2fx)\n", count, a, a / b);
        std::printf("  %3d habits: habits section window  %8.1f ms  (%.2fx)\n", count, s, s / b);
    }

    // Frame times while the list animates, with 50 habits, in both renderers.
    std::printf("\nframe intervals with 50 habits, 1 s after the change "
                "(frames, median, p99, max in ms; frames over 32 ms)\n");
    // Each scenario runs twice in the same home: the first run may compile and store shaders the
    // first frame did not need (once per installation), the second finds them in the cache.
    for (const QString& backend : {QStringLiteral("software"), QString()}) {
        for (const QString& scenario : {QStringLiteral("step"), QStringLiteral("list")}) {
            for (const bool again : {false, true}) {
                QProcessEnvironment env = withFreshHabits(50);
                if (backend.isEmpty())
                    env.remove(QStringLiteral("QT_QUICK_BACKEND"));
                else
                    env.insert(QStringLiteral("QT_QUICK_BACKEND"), backend);
                // A child that the loaded machine lets down (no frames, a renderer that did not
                // come up) is given two more chances.
                ChildRun run;
                QStringList f;
                for (int attempt = 0; attempt < 3 && f.size() < 5; ++attempt) {
                    if (attempt > 0)
                        env = withFreshHabits(50);
                    run = runChildProcess(self, {QStringLiteral("--child"), scenario}, env);
                    f = valueAfter(run.output, QStringLiteral("FRAMES"))
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                }
                const QString api = valueAfter(run.output, QStringLiteral("API"));
                const QString label =
                    QStringLiteral("%1 (%2), %3%4")
                        .arg(backend.isEmpty() ? QStringLiteral("default") : backend,
                             api.isEmpty() ? QStringLiteral("?") : api,
                             scenario == QLatin1String("step") ? QStringLiteral("step reveal")
                                                               : QStringLiteral("list change"),
                             again ? QStringLiteral(", again") : QString());
                if (f.size() < 5) {
                    std::printf("  %-43s  not measured (the renderer did not start)\n",
                                qPrintable(label));
                    continue;
                }
                std::printf("  %-43s  %4s frames  median %6s  p99 %6s  max %6s  over 32 ms: %s\n",
                            qPrintable(label), qPrintable(f.at(0)), qPrintable(f.at(1)),
                            qPrintable(f.at(2)), qPrintable(f.at(3)), qPrintable(f.at(4)));
            }
        }
    }

    // Resident memory once started, beside the bare window's.
    const ChildRun bareMemory =
        runChildProcess(self, {QStringLiteral("--child"), QStringLiteral("bare-memory")}, base);
    const ChildRun memory =
        runChildProcess(self, {QStringLiteral("--child"), QStringLiteral("memory")},
                        withHabits(500));
    QProcessEnvironment settled = withHabits(500);
    settled.insert(QStringLiteral("TOPWORK_PROBE_SETTLE_MS"), QStringLiteral("1000"));
    const ChildRun appMemory = runChildProcess(QStringLiteral(TOPWORK_APP_BINARY), {}, settled);
    const long bareKb = valueAfter(bareMemory.output, QStringLiteral("RSS_KB")).toLong();
    const auto memoryRow = [&](const char* label, const ChildRun& run) {
        const long kb = valueAfter(run.output, QStringLiteral("RSS_KB")).toLong();
        std::printf("  %-36s %8ld kB  (%+.1f MB)\n", label, kb, (kb - bareKb) / 1024.0);
    };
    std::printf("\nresident memory 1 s after the first frame\n");
    std::printf("  %-36s %8ld kB\n", "bare window", bareKb);
    memoryRow("habits section window, 500 habits", memory);
    memoryRow("application, 500 habits", appMemory);
    return 0;
}
