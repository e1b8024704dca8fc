// Composition root: installs the logger, starts the toolkit, builds the container and the shared
// objects every screen reaches, and shows the window. Everything is owned here, so the store
// writes its last change when main() returns, also after SIGTERM, SIGINT or SIGHUP.
#include "appcontext.h"
#include "desktop/desktopinstance.h"
#include "desktop/reminders/desktopreminders.h"
#include "desktopurlhandler.h"
#include "domain/storageprefs.h"
#include "dump/filedialogs.h"
#include "habits/productdescription.h"
#include "l10n/applocalizations.h"
#include "main/graphicswarmup.h"
#include "main/heapreserve.h"
#include "main/loaderservice.h"
#include "main/rasterglyphs.h"
#include "main/sidethread.h"
#include "main/startupfonts.h"
#include "main/storepreload.h"
#include "main/windowfit.h"
#include "main/windowincubation.h"
#include "save_habit/datepicker.h"
#include "shell/bundledfonts.h"
#include "shell/navigation.h"
#include "shell/quitsignals.h"
#include "startup/di.h"
#include "startup/logutil.h"
#include "stories/storiesrepo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <system_error>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#endif

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

bool displayAvailable() {
#if defined(Q_OS_LINUX)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The bundled fonts, registered on a thread of their own while start-up goes on (the font
// database may be used from any thread); `finish` waits for them, serving the engine's loader
// meanwhile, and makes Roboto the font of the application, before anything is laid out.
class FontLoader {
public:
    FontLoader()
        : m_thread([this] {
            BundledFonts::registerAll();
            m_registered = true;
        }) {}
    FontLoader(const FontLoader&) = delete;
    FontLoader& operator=(const FontLoader&) = delete;
    ~FontLoader() { finish(); }

    void finish() {
        if (!m_thread.joinable())
            return;
        LoaderService::serveUntil([this] { return m_registered.load(); });
        m_thread.join();
        BundledFonts::makeRobotoTheApplicationFont();
    }

private:
    std::atomic<bool> m_registered{false};
    SideThread m_thread;
};

// The texts of the first screen known ahead: the description of an empty list, else the names
// and letters of the habits at the top of it, as many as a tall window's columns show.
QList<StartupFonts::DrawnText> firstScreenTexts(const TheState& state, bool russian) {
    constexpr qsizetype firstCards = 8;
    QStringList names;
    QStringList letters;
    for (const Habit& habit : state.habitsToShow().mid(0, firstCards)) {
        names.append(habit.name());
        letters.append(habit.letters());
    }
    return StartupFonts::textsOfFirstScreen(state.habitsDensityFraction(),
                                            ProductDescription::textIn(russian), names, letters);
}

// Asks a running copy to take over, or takes the store's lock, on a thread of its own while this
// thread serves the loader: taking the lock waits for the disk (the lock file is synced), for
// milliseconds, and the loader would wait as long.
std::optional<int> handOverOrLockBesideTheLoader(DesktopInstance& instance) {
    std::optional<int> code;
    std::atomic<bool> done{false};
    bool failed = false;
    try {
        SideThread asking([&] {
            try {
                code = instance.handOverOrLock();
            } catch (...) {
                failed = true;
            }
            done = true;
        });
        LoaderService::serveUntil([&] { return done.load(); });
    } catch (const std::system_error&) {
        // No thread to be had: asked here.
        failed = true;
    }
    return failed ? instance.handOverOrLock() : code;
}

int showStartupError(QGuiApplication& app, FontLoader& fonts, const QString& message,
                     int exitCode = 1) {
    fonts.finish();
    std::fprintf(stderr, "Top Work could not start: %s\n", qUtf8Printable(message));
    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("message"), message}});
    engine.load(QUrl(QStringLiteral("qrc:/TopWork/qml/StartupError.qml")));
    if (!engine.rootObjects().isEmpty() &&
        QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("minimal"))
        app.exec();
    return exitCode;
}

#ifdef TOPWORK_FIRST_FRAME_PROBE
// The time this thread has run and the page faults it took, which tell a step's own work from
// its waiting (Linux only; zero elsewhere).
double threadCpuMs() {
#if defined(Q_OS_LINUX)
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1e3 + static_cast<double>(spent.tv_nsec) / 1e6;
#else
    return 0;
#endif
}
long threadFaults() {
#if defined(Q_OS_LINUX)
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
#else
    return 0;
#endif
}
#endif

} // namespace

int main(int argc, char* argv[]) {
#ifdef TOPWORK_FIRST_FRAME_PROBE
    QElapsedTimer sinceStart;
    sinceStart.start();
    // With TOPWORK_PHASES set, the time of each step of start-up goes to standard error.
    const bool phases = qEnvironmentVariableIsSet("TOPWORK_PHASES");
    const auto phase = [&](const char* name) {
        if (phases)
            std::fprintf(stderr, "PHASE %-12s %7.1f ms, cpu %7.1f ms, faults %ld (clock %lld)\n",
                         name, sinceStart.nsecsElapsed() / 1e6, threadCpuMs(), threadFaults(),
                         static_cast<long long>(sinceStart.msecsSinceReference() * 1000000 +
                                                sinceStart.nsecsElapsed()));
    };
#else
    const auto phase = [](const char*) {};
#endif
    // 1. The logger, before anything can log.
#ifdef TOPWORK_DEV_LOG
    LoggerHolder::install(std::make_shared<LoggerPrint>());
#else
    LoggerHolder::install(std::make_shared<LoggerNothing>());
#endif

    // A request on the command line is served without a window (and without a display).
    if (const std::optional<int> code = DesktopInstance::runCommandLineIfAsked(
            argc, argv, &StorageProviderPrefs::documentsFolder))
        return *code;

    // 2. The windowing toolkit.
    if (!displayAvailable()) {
        std::fprintf(stderr, "Top Work needs a graphical display, and none is available "
                             "(DISPLAY and WAYLAND_DISPLAY are not set).\n");
        return 2;
    }
    // Text from glyphs rasterised at their size; asked for before the first window.
    RasterGlyphs rasterGlyphs;
    phase("main");
    // The heap of the engine's loader thread (about 4 MB by the first frame), made ready while the
    // toolkit starts. No other thread may start between its hand-over and the engine, which starts
    // the loader: the fonts wait until after it.
    HeapReserve::ArenaReserve loaderHeap(6 * 1024 * 1024);
    QGuiApplication app(argc, argv);
    // The toolkit has taken its own options; whatever is left, a script's typo for one of the
    // program's own options say, is refused rather than opening a window the script waits on.
    if (const std::optional<int> code = refuseArgumentsLeftOver(QCoreApplication::arguments()))
        return *code;
    phase("application");
    // With OpenGL, the driver comes up beside the loading instead of inside the window's
    // constructor, after everything else. It takes longer than the loading, so it starts first;
    // its thread has its own heap by the time this returns, and the loader's stays the loader's.
    GraphicsWarmUp graphics;
    QGuiApplication::setApplicationName(QStringLiteral("Top Work"));
    QGuiApplication::setOrganizationName(QStringLiteral("TopWork"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    loaderHeap.handOver();

    // The engine loads the window's QML on its loader thread while this thread checks for a
    // running copy and opens the store: loading takes longer than all of that, and the main
    // thread would otherwise wait for it afterwards. The loader waits for this thread at every
    // plug-in it imports, so this thread serves it between its steps. A plain engine:
    // QQmlApplicationEngine would also ask a file selector about every file it resolves
    // ("+platform" folders, of which this program has none), a measurable share of start-up. It
    // is reset by hand, before the objects the screens reach.
    auto engine = std::make_unique<QQmlEngine>();
    // The module's screens are found through its qmldir in the resources.
    engine->addImportPath(QStringLiteral("qrc:/"));
    const QUrl mainUrl(QStringLiteral("qrc:/TopWork/qml/Main.qml"));
    auto loading =
        std::make_unique<QQmlComponent>(engine.get(), mainUrl, QQmlComponent::Asynchronous);
    FontLoader fonts;
    phase("qml engine");
    LoaderService::serve();

    // One window per store: a second start hands over to the first and ends here.
    DesktopInstance instance(&StorageProviderPrefs::documentsFolder);
    // Meanwhile the store is read and parsed beside; a copy that hands over never looks at it.
    const DocumentsLocator documents = instance.documentsLocator();
    StorePreload storePreload(documents ? documents() : std::nullopt);
    if (const std::optional<int> code = handOverOrLockBesideTheLoader(instance)) {
        // Only the user can clear a lock held on another computer: said where they see it.
        if (const QString problem = instance.lockProblem(); !problem.isEmpty()) {
            graphics.finish();
            return showStartupError(app, fonts, problem, *code);
        }
        return *code;
    }
    phase("instance");
    LoaderService::serve();

    // Reminders are shown in the language the window speaks, once there is a window.
    const AppContext* shownContext = nullptr;
    DesktopReminders reminders(
        [&shownContext] { return shownContext && catalogueOf(shownContext->l10n()).isRussian(); });
    QObject::connect(&reminders, &DesktopReminders::openRequested, &instance,
                     &DesktopInstance::activationRequested);

    phase("reminders");
    // 3. The container: platform, store, version, features and state.
    std::shared_ptr<Di> di;
    // 4. The stories repository.
    std::shared_ptr<StoriesRepo> storiesRepo;
    try {
        di = DiFactory::theDefault(std::make_shared<DesktopUrlHandler>(),
                                   instance.documentsLocator(), reminders.channel());
        storiesRepo = DiFactory::storiesRepo();
        storePreload.finish();
    } catch (const std::exception& e) {
        graphics.finish();
        return showStartupError(app, fonts, QString::fromUtf8(e.what()));
    }
    phase("state");
    LoaderService::serve();
    instance.serve(di->theState.get());
    // From here on a signal to end the program quits the event loop instead of killing it.
    const QuitSignals quitSignals;

    // 5. The user interface, above the objects every screen shares for the whole run.
    AppContext context(AppContext::Shared::from(di, std::move(storiesRepo)));
    shownContext = &context;
    reminders.start(di->theState.get());
    // What the window needs next, asked of the loader once the window's own files are in.
    std::unique_ptr<QQmlComponent> loadingScreen;
    std::unique_ptr<QQmlComponent> loadingRows;
    phase("context");
    LoaderService::serve();
    int exitCode = 0;
    di->crashReporter()->runApp([&] {
        fonts.finish();
        phase("fonts");
        QObject::connect(engine.get(), &QQmlEngine::quit, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        QObject::connect(engine.get(), &QQmlEngine::exit, &app, &QCoreApplication::exit,
                         Qt::QueuedConnection);
        context.attachTo(engine.get());
        phase("attached");
        installDatePicker(engine.get());
        installFileDialogs(engine.get());
        phase("installed");
        // While the loader is still at the window's files.
        const bool russian = catalogueOf(context.l10n()).isRussian();
        StartupFonts::warm(StartupFonts::ofFirstScreen(di->theState->habitsDensityFraction()),
                           &LoaderService::serve, russian,
                           firstScreenTexts(*di->theState, russian));
        phase("fonts warm");
        // The window is made where it was last time and at that size, so that it appears there:
        // placed after it was made, it would be shown at its first size and then jump.
        const QVariantMap placement = instance.lastWindowPlacement(WindowFit::minimum);
#ifdef TOPWORK_FIRST_FRAME_PROBE
        const int warmedEngines = StartupFonts::enginesMade();
#endif
        // Waits for the load started above, if it is not done yet.
        auto component = std::make_unique<QQmlComponent>(engine.get(), mainUrl);
        loading.reset();
        // The loader takes requests side by side: asked for before, these held back the
        // window's own files. Now they load while this thread builds the window's frame.
        // The screen the window starts with, which the window asks for as it is built.
        if (const std::optional<Navigation::Screen> screen =
                context.navigation()->screenOf(Navigation::rootRoute))
            loadingScreen = std::make_unique<QQmlComponent>(engine.get(), screen->source,
                                                            QQmlComponent::Asynchronous);
        // Then, when there are habits, the rows of the habits list with the card's files. The
        // list asks for them once it has a habit to show, so a start without habits loads them
        // after its first frame: loading them beside the window's build only holds the build
        // up, as both threads take turns at the engine's type registry.
        if (!di->theState->habitsToShow().isEmpty())
            loadingRows = std::make_unique<QQmlComponent>(
                engine.get(), QUrl(QStringLiteral("qrc:/TopWork/qml/habits/HabitsListRow.qml")),
                QQmlComponent::Asynchronous);
        phase("engine");
        graphics.finish();
        phase("graphics");
        std::unique_ptr<QObject> window(component->createWithInitialProperties(placement));
        rasterGlyphs.forget();
        phase("window");
#ifdef TOPWORK_FIRST_FRAME_PROBE
        // The size and state the window was made with, before anything else may change them.
        if (auto* madeWindow = qobject_cast<QWindow*>(window.get()))
            std::printf("WINDOW_MADE %d %d %s\n", madeWindow->width(), madeWindow->height(),
                        madeWindow->windowStates() & Qt::WindowMaximized ? "maximized"
                                                                          : "normal");
#endif
        // The window and its component go before the engine, and all of them before the
        // objects the screens reach.
        const auto closeEngine = qScopeGuard([&] {
            window.reset();
            component.reset();
            loadingScreen.reset();
            loadingRows.reset();
            engine.reset();
        });
        if (!window) {
            for (const QQmlError& error : component->errors())
                qWarning().noquote() << error.toString();
            exitCode = 1;
            return;
        }
        // What is built after the first frame is built a slice per frame.
        shareWindowIncubation(engine.get(), window.get());
        instance.attachWindow(qobject_cast<QWindow*>(window.get()));
        reminders.attachWindow(qobject_cast<QWindow*>(window.get()));
        // From the first frame on the heap shrinks again as usual.
        if (auto* shownWindow = qobject_cast<QQuickWindow*>(window.get()))
            QObject::connect(
                shownWindow, &QQuickWindow::frameSwapped, &app,
                [&app] {
                    HeapReserve::release();
                    // Once what follows the first frame has been built (the cards below the
                    // fold, the other sections), what start-up freed goes back to the system.
                    QTimer::singleShot(500, &app, &HeapReserve::giveBackFreed);
                },
                Qt::SingleShotConnection);
        else
            HeapReserve::release();
#ifdef TOPWORK_FIRST_FRAME_PROBE
        if (auto* quickWindow = qobject_cast<QQuickWindow*>(window.get())) {
            QObject::connect(
                quickWindow, &QQuickWindow::frameSwapped, &app,
                [&] {
                    phase("first frame");
                    std::printf("FIRST_FRAME %lld\n",
                                static_cast<long long>(sinceStart.nsecsElapsed()));
                    // The font engines the first frame made beyond those warmed for it.
                    std::printf("FONT_ENGINES_AFTER_WARMING %d\n",
                                StartupFonts::enginesMade() - warmedEngines);
                    std::fflush(stdout);
                    // TOPWORK_PROBE_SETTLE_MS: let the start settle that long, then report the
                    // resident memory before quitting.
                    bool settle = false;
                    const int settleMs =
                        qEnvironmentVariableIntValue("TOPWORK_PROBE_SETTLE_MS", &settle);
                    if (!settle) {
                        QGuiApplication::quit();
                        return;
                    }
                    QTimer::singleShot(settleMs, &app, [quickWindow] {
                        // TOPWORK_PROBE_GRAB: a picture of the window as it then is.
                        const QString grab = qEnvironmentVariable("TOPWORK_PROBE_GRAB");
                        if (!grab.isEmpty())
                            quickWindow->grabWindow().save(grab);
                        QFile status(QStringLiteral("/proc/self/status"));
                        if (status.open(QIODevice::ReadOnly)) {
                            for (const QByteArray& line : status.readAll().split('\n'))
                                if (line.startsWith("VmRSS:"))
                                    std::printf(
                                        "RSS_KB %s\n",
                                        line.mid(6).trimmed().split(' ').value(0).constData());
                        }
                        std::fflush(stdout);
                        QGuiApplication::quit();
                    });
                },
                Qt::SingleShotConnection);
        }
#endif
        exitCode = app.exec();
    });
    loadingScreen.reset();
    loadingRows.reset();
    loading.reset();
    engine.reset();
    return exitCode;
}
