// Renders one named screen of the application offscreen and saves it as a picture (PNG, or the
// format the file name's suffix names, e.g. ".webp").
//
//   topwork_screenshot --out main.png [--route /] [--theme light|dark] [--scheme 0..13]
//                      [--lang en|ru] [--density 0..1] [--demo] [--size 480x800] [--wait 1500]
//                      [--quality 0..100] [--top rows] [--click name ...] [--plans file]
//
// It runs on the in-memory store, so the user's own data is neither read nor changed. Each
// --click presses the view of that name (after the one before has had time to settle), so that
// dialogs and messages can be pictured too; a backup restored that way comes from a file made of
// the shown data, and a backup saved goes to a temporary folder.
#include "appcontext.h"
#include "domain/demohabits.h"
#include "domain/wholefile.h"
#include "dump/filedialogs.h"
#include "entity/colorschemes.h"
#include "platform_stub/dumpchannelfiles.h"
#include "platform_stub/platformstub.h"
#include "shell/apptheme.h"
#include "shell/bundledfonts.h"
#include "shell/navigation.h"
#include "startup/di.h"
#include "startup/logutil.h"
#include "startup/testhooks.h"
#include "stories/storiesrepo.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(TopWorkPlugin)

namespace {

struct Options {
    QString route = Navigation::rootRoute;
    bool dark = false;
    int scheme = 0;
    QString language = QStringLiteral("en");
    double density = 1.0;
    bool demo = false;
    QSize size{480, 800};
    int waitMs = 1500;
    int quality = -1;
    int topRows = 0; // 0: the whole picture
    QStringList clicks;
    // A UTF-8 text file with one planned habit's name per line.
    QString plansFile;

    QString out;
};

int fail(const QString& message) {
    std::fprintf(stderr, "topwork_screenshot: %s\n", qUtf8Printable(message));
    return 2;
}

// Reads the options; an empty text on success, else what is wrong.
QString parse(const QCoreApplication& app, Options* options) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures a named screen of Top Work."));
    parser.addHelpOption();
    const QCommandLineOption route(QStringLiteral("route"), QStringLiteral("Named screen."),
                                   QStringLiteral("name"), options->route);
    const QCommandLineOption theme(QStringLiteral("theme"), QStringLiteral("light or dark."),
                                   QStringLiteral("theme"), QStringLiteral("light"));
    const QCommandLineOption scheme(QStringLiteral("scheme"), QStringLiteral("Colour scheme."),
                                    QStringLiteral("index"), QStringLiteral("0"));
    const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("en or ru."),
                                  QStringLiteral("code"), options->language);
    const QCommandLineOption density(QStringLiteral("density"),
                                     QStringLiteral("Habit card density, 0 to 1."),
                                     QStringLiteral("fraction"), QStringLiteral("1"));
    const QCommandLineOption demo(QStringLiteral("demo"), QStringLiteral("Show sample habits and plans."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Window size."),
                                  QStringLiteral("WxH"), QStringLiteral("480x800"));
    const QCommandLineOption wait(QStringLiteral("wait"),
                                  QStringLiteral("Milliseconds for animations to settle."),
                                  QStringLiteral("ms"), QString::number(options->waitMs));
    const QCommandLineOption out(
        QStringLiteral("out"),
        QStringLiteral("Picture to write; its suffix picks the format (.png, .webp, ...)."),
        QStringLiteral("path"));
    const QCommandLineOption quality(QStringLiteral("quality"),
                                     QStringLiteral("Compression quality 0..100 of lossy formats."),
                                     QStringLiteral("0..100"));
    const QCommandLineOption top(QStringLiteral("top"),
                                 QStringLiteral("Keep only the top rows of pixels of the picture."),
                                 QStringLiteral("rows"));
    const QCommandLineOption click(QStringLiteral("click"),
                                   QStringLiteral("Press the view of this name; repeatable."),
                                   QStringLiteral("name"));
    const QCommandLineOption plans(QStringLiteral("plans"),
                                   QStringLiteral("Planned habits, one name per line."),
                                   QStringLiteral("file"));
    parser.addOptions(
        {route, theme, scheme, lang, density, demo, size, wait, out, quality, top, click, plans});
    parser.process(app);

    options->route = parser.value(route);
    const QString themeName = parser.value(theme);
    if (themeName != QLatin1String("light") && themeName != QLatin1String("dark"))
        return QStringLiteral("--theme is light or dark");
    options->dark = themeName == QLatin1String("dark");
    bool ok = false;
    options->scheme = parser.value(scheme).toInt(&ok);
    if (!ok || options->scheme < 0 || options->scheme >= colorSchemesCount)
        return QStringLiteral("--scheme is 0 to %1").arg(colorSchemesCount - 1);
    options->language = parser.value(lang);
    if (options->language != QLatin1String("en") && options->language != QLatin1String("ru"))
        return QStringLiteral("--lang is en or ru");
    options->density = parser.value(density).toDouble(&ok);
    if (!ok || options->density < 0 || options->density > 1)
        return QStringLiteral("--density is 0 to 1");
    options->demo = parser.isSet(demo);
    const QStringList sides = parser.value(size).split(QLatin1Char('x'));
    const int width = sides.value(0).toInt();
    const int height = sides.value(1).toInt();
    if (sides.size() != 2 || width <= 0 || height <= 0)
        return QStringLiteral("--size is WIDTHxHEIGHT");
    options->size = QSize(width, height);
    options->waitMs = parser.value(wait).toInt(&ok);
    if (!ok || options->waitMs < 0)
        return QStringLiteral("--wait is a number of milliseconds");
    if (parser.isSet(quality)) {
        options->quality = parser.value(quality).toInt(&ok);
        if (!ok || options->quality < 0 || options->quality > 100)
            return QStringLiteral("--quality is a number from 0 to 100");
    }
    if (parser.isSet(top)) {
        options->topRows = parser.value(top).toInt(&ok);
        if (!ok || options->topRows <= 0)
            return QStringLiteral("--top is a number of rows");
    }
    options->clicks = parser.values(click);
    options->plansFile = parser.value(plans);
    options->out = parser.value(out);
    if (options->out.isEmpty())
        return QStringLiteral("--out is required");
    return {};
}

// The in-memory platform with backups as files in `folder`, and the version of the Linux build,
// which the instruction screen shows.
class ScreenshotPlatform final : public PlatformStub {
public:
    ScreenshotPlatform(Env env, QString folder)
        : PlatformStub(env, std::make_shared<StorageProviderMap>(),
                       std::make_shared<PackageInfoProviderFixed>(PlatformLinux::version), nullptr,
                       std::make_shared<DumpChannelFiles>([folder] { return folder; })) {}
};

// The first view named `name` in the window, popups included; none when there is none.
// Screens on a stack and popups are children in the visual tree only, so both trees are searched.
QObject* findView(QObject* root, const QString& name) {
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    QObjectList next = root->children();
    if (auto* item = qobject_cast<QQuickItem*>(root))
        for (QQuickItem* child : item->childItems())
            if (!next.contains(child))
                next.append(child);
    for (QObject* child : next)
        if (QObject* found = findView(child, name))
            return found;
    return nullptr;
}

// Presses a button; a combo box is pressed by opening its list.
bool press(QObject* view) {
    if (QMetaObject::invokeMethod(view, "clicked"))
        return true;
    QObject* popup = view->property("popup").value<QObject*>();
    return popup && QMetaObject::invokeMethod(popup, "open");
}

bool openRoute(Navigation& navigation, const QString& route) {
    if (route == Navigation::rootRoute)
        return true;
    if (route == Navigation::saveHabitRoute)
        return navigation.pushSaveHabit(SaveHabitArgs::forNew(std::nullopt, std::nullopt, true));
    return navigation.push(route);
}

} // namespace

int main(int argc, char* argv[]) {
    LoggerHolder::install(std::make_shared<LoggerNothing>());
    // Everything in memory: the stub platform, nothing read from or written to the user's files.
    TestHooks::isUiTest = true;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    Options options;
    if (const QString problem = parse(app, &options); !problem.isEmpty())
        return fail(problem);

    QQuickStyle::setStyle(QStringLiteral("Material"));
    BundledFonts::load();

    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(QStringLiteral("no temporary folder"));
    std::shared_ptr<Di> di = DiFactory::createDi([&folder](const Env& env) {
        return std::make_shared<ScreenshotPlatform>(env, folder.path());
    });
    AppContext context(AppContext::Shared::from(di, DiFactory::storiesRepo()));
    TheState& state = *di->theState;
    state.saveIsDark(options.dark);
    state.saveColorSchemeIndex(options.scheme);
    state.setHabitsDensityFraction(options.density);
    if (options.demo) {
        // A new habit goes first, so the samples are added last to first to keep their order.
        const QList<Habit> samples = demoHabits(options.language);
        for (auto it = samples.crbegin(); it != samples.crend(); ++it)
            state.addHabit(*it);
        state.clearPrevHabits();
        // And a few plans for the planned habits section, also last to first.
        const bool ru = options.language == QLatin1String("ru");
        const QStringList plans =
            ru ? QStringList{QStringLiteral("Научиться плавать"),
                             QStringLiteral("Читать одну книгу в месяц"),
                             QStringLiteral("Вставать в 6 утра")}
               : QStringList{QStringLiteral("Learn to swim"),
                             QStringLiteral("Read one book a month"),
                             QStringLiteral("Wake up at 6 a.m.")};
        for (qsizetype i = plans.size() - 1; i >= 0; --i)
            state.addFutureHabit(FutureHabit(i + 1, plans.at(i)));
        state.clearPrevFutureHabits();
    }
    if (!options.plansFile.isEmpty()) {
        QString error;
        const std::optional<QString> text =
            WholeFile::readText(options.plansFile, 16 * 1024 * 1024, &error);
        if (!text)
            return fail(error);
        const QStringList names = text->split(QLatin1Char('\n'));
        qint64 id = 100;
        for (auto it = names.crbegin(); it != names.crend(); ++it)
            if (!it->isEmpty())
                state.addFutureHabit(FutureHabit(++id, *it));
        state.clearPrevFutureHabits();
    }
    context.theme()->setLocale(options.language);
    context.theme()->reload();

    QQmlApplicationEngine engine;
    // The module's screens are found through its qmldir in the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    context.attachTo(&engine);
    engine.setInitialProperties({{QStringLiteral("width"), options.size.width()},
                                 {QStringLiteral("height"), options.size.height()},
                                 {QStringLiteral("showWelcomeOnStart"), false}});
    engine.load(QUrl(QStringLiteral("qrc:/TopWork/qml/Main.qml")));
    auto* window = engine.rootObjects().isEmpty()
                       ? nullptr
                       : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return fail(QStringLiteral("the window did not load"));
    if (!openRoute(*context.navigation(), options.route))
        return fail(QStringLiteral("no screen for the route %1").arg(options.route));

    // A restore picks a backup of what is shown; a save shows the dialog in the empty folder.
    const QString backup = QDir(folder.path()).filePath(QStringLiteral("backup.txt"));
    QString error;
    if (!WholeFile::writeAtomically(backup, di->dumpManager()->buildDump().toUtf8(), &error))
        return fail(error);
    installFileDialogs(&engine);
    const TestHooks::PickFile dialog = TestHooks::pickFile;
    TestHooks::pickFile = [dialog, backup](const TestHooks::FileRequest& request,
                                           TestHooks::FileResult done) {
        if (request.saving)
            dialog(request, std::move(done));
        else
            done(backup);
    };

    int exitCode = 0;
    const int clickGapMs = 700;
    for (qsizetype i = 0; i < options.clicks.size(); ++i) {
        QTimer::singleShot(int(i + 1) * clickGapMs, &app, [&, name = options.clicks.at(i)] {
            QObject* view = findView(window->contentItem(), name);
            if (!view || !press(view)) {
                exitCode = fail(QStringLiteral("nothing named %1 to press").arg(name));
                QGuiApplication::quit();
            }
        });
    }
    QTimer::singleShot(int(options.clicks.size()) * clickGapMs + options.waitMs, &app, [&] {
        QImage picture = window->grabWindow();
        if (options.topRows > 0 && options.topRows < picture.height())
            picture = picture.copy(0, 0, picture.width(), options.topRows);
        const QByteArray format =
            QFileInfo(options.out).suffix().isEmpty() ? QByteArray("PNG") : QByteArray();
        if (picture.isNull() ||
            !picture.save(options.out, format.isEmpty() ? nullptr : format.constData(),
                          options.quality))
            exitCode = fail(QStringLiteral("could not write %1").arg(options.out));
        else
            std::printf("%s\n", qUtf8Printable(options.out));
        QGuiApplication::quit();
    });
    app.exec();
    return exitCode;
}
