/*
 * Keeps the stack of open screens as routes and asks the view by signals to show or close them. A
 * route becomes a QML file in screenOf(), or in saveHabitScreen() for the habit editor;
 * pushScreen() then records and announces it. pop() goes the other way and hands the editor's
 * result to whoever opened it. start() lays the root entry, which pop() never removes. The open
 * methods wrap the push methods and also raise a script error on failure.
 */
#include "navigation.h"

#include "appcontext.h"
#include "l10nbridge.h"
#include "startup/logutil.h"

#include <QFile>
#include <array>

namespace {

// Names are plain ASCII, which lets screenOf() compare them as Latin-1; the titles hold Cyrillic
// and must be read as UTF-8.
struct Route {
    const char* name;
    // Below the module's qml folder.
    const char* file;
    // Shown by the placeholder until the screen is built.
    const char* titleEn;
    const char* titleRu;
};

// clang-format off
const std::array routes{
    Route{"/", "main/ScreenMain.qml", "Top Work", "Top Work"},
    Route{"/active_habits", "main/ScreenActiveHabits.qml", "Top Work", "Top Work"},
    Route{"/about", "about/ScreenAbout.qml", "About", "О приложении"},
    Route{"/settings", "settings/ScreenSettings.qml", "Settings", "Настройки"},
    Route{"/archive", "habits/ScreenArchive.qml", "Archive", "Архив"},
    Route{"/news", "news/ScreenNews.qml", "News", "Новости"},
    Route{"/future_habits", "plans/ScreenFutureHabits.qml", "Planned habits", "Планируемые привычки"},
    Route{"/reordering", "habits/ScreenReordering.qml", "Sorting", "Сортировка"},
    Route{"/feedback", "about/ScreenFeedback.qml", "Leave feedback", "Оставить отзыв"},
    Route{"/statistic", "statistic/ScreenStatistic.qml", "Statistic", "Статистика"},
    Route{"/dump_instruction", "dump/ScreenDumpInstruction.qml", "Backup", "Резервная копия"},
    Route{"/debug", "settings/ScreenDebug.qml", "Debug", "Отладка"},
    Route{"/stories_list", "stories/ScreenStoriesList.qml", "Stories", "Истории"},
    Route{"/create_story", "stories/ScreenCreateStory.qml", "Tell about your habit",
          "Рассказать о своей привычке"},
};
// clang-format on

const QString saveHabitFile = QStringLiteral("save_habit/ScreenSaveHabit.qml");
// Has to exist in the module, because placeholder() dereferences its lookup without a check.
const QString placeholderFile = QStringLiteral("main/PlaceholderScreen.qml");

// A screen file is part of the module once its family has been built.
std::optional<QUrl> moduleFile(const QString& file) {
    // QFile wants the form ":/TopWork/qml/about/ScreenAbout.qml", while a URL wants
    // "qrc:/TopWork/qml/about/ScreenAbout.qml"; putting "qrc" in front turns the first into the
    // second.
    const QString path = QStringLiteral(":/TopWork/qml/") + file;
    if (!QFile::exists(path))
        return std::nullopt;
    return QUrl(QStringLiteral("qrc") + path);
}

Navigation::Screen placeholder(const QString& title) {
    return {*moduleFile(placeholderFile), {{QStringLiteral("title"), title}}};
}

} // namespace

Navigation::Navigation(L10nBridge* l10n, std::shared_ptr<Analytics> analytics, QObject* parent)
    : QObject(parent)
    , m_l10n(l10n)
    , m_analytics(std::move(analytics)) {}

Navigation* Navigation::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    return context ? context->navigation() : nullptr;
}

bool Navigation::ru() const {
    // Without a bridge the titles are English.
    return m_l10n && m_l10n->isRussian();
}

QStringList Navigation::routeNames() {
    QStringList names;
    for (const Route& route : routes)
        names.append(QString::fromUtf8(route.name));
    return names;
}

std::optional<Navigation::Screen> Navigation::screenOf(const QString& route) const {
    for (const Route& entry : routes) {
        if (route != QLatin1String(entry.name))
            continue;
        if (std::optional<QUrl> source = moduleFile(QString::fromUtf8(entry.file)))
            return Screen{*source, {}};
        // A known route whose file is absent still opens: "/archive" gives the placeholder titled
        // "Archive" or "Архив". Only a route outside the table yields nullopt.
        return placeholder(QString::fromUtf8(ru() ? entry.titleRu : entry.titleEn));
    }
    return std::nullopt;
}

SaveHabitArgs Navigation::newHabitArgs(const QString& name, const QString& motivation,
                                       bool canPlanForFuture) const {
    // An empty text counts as not given, so forNew() receives nullopt rather than an empty string.
    const auto given = [](const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    return SaveHabitArgs::forNew(given(name), given(motivation), canPlanForFuture);
}

SaveHabitArgs Navigation::editHabitArgs(const Habit& habit) const {
    return SaveHabitArgs::forEdit(habit);
}

std::optional<Navigation::Screen> Navigation::saveHabitScreen(const SaveHabitArgs& args,
                                                              QString* refusal) const {
    // The one case that is refused, and the one that writes *refusal, so the pointer must be
    // valid. A new habit has no args.habit and passes.
    if (args.habit && args.habit->archived()) {
        *refusal = QStringLiteral("habit %1 is archived").arg(args.habit->id());
        return std::nullopt;
    }
    if (std::optional<QUrl> source = moduleFile(saveHabitFile))
        return Screen{*source, {{QStringLiteral("arguments"), QVariant::fromValue(args)}}};
    // The titles come from the catalogue, so without a bridge the placeholder stays untitled.
    if (!m_l10n)
        return placeholder(QString());
    const AppLocalizations& l10n = m_l10n->current();
    return placeholder(args.habit ? l10n.editHabit() : l10n.newHabit());
}

QString Navigation::currentRoute() const {
    // Empty until start() has run; constLast() must not be called on an empty list.
    return m_entries.isEmpty() ? QString() : m_entries.constLast().route;
}

void Navigation::start(const QVariantMap& rootProperties) {
    // Dereferenced unchecked, which relies on rootRoute being in the table.
    Screen screen = *screenOf(rootRoute);
    // insert() replaces, so a caller's property wins over one of the same name, such as the
    // placeholder's title.
    for (auto it = rootProperties.cbegin(); it != rootProperties.cend(); ++it)
        screen.properties.insert(it.key(), it.value());
    // Replaces the whole stack; result handlers of screens still open are dropped without being
    // called.
    m_entries = {Entry{rootRoute, {}}};
    Q_EMIT resetRequested(screen.source, screen.properties);
    Q_EMIT stackChanged();
    reportShown(rootRoute);
}

bool Navigation::push(const QString& route) {
    const std::optional<Screen> screen = screenOf(route);
    if (!screen) {
        LogUtil::d(QStringLiteral("Navigation: no screen for the route \"%1\"").arg(route));
        return false;
    }
    pushScreen(route, *screen, {});
    return true;
}

bool Navigation::pushSaveHabit(const SaveHabitArgs& args, EditHabitResultHandler onResult) {
    QString refusal;
    const std::optional<Screen> screen = saveHabitScreen(args, &refusal);
    if (!screen) {
        LogUtil::d(QStringLiteral("Navigation: %1 refused: %2").arg(saveHabitRoute, refusal));
        return false;
    }
    pushScreen(saveHabitRoute, *screen, std::move(onResult));
    return true;
}

bool Navigation::open(const QString& route) {
    if (push(route))
        return true;
    throwError(QStringLiteral("No screen for the route \"%1\"").arg(route));
    return false;
}

bool Navigation::openSaveHabit(const SaveHabitArgs& args, const QJSValue& onResult) {
    // Stays empty when onResult is no function, and pop() then calls nothing.
    EditHabitResultHandler handler;
    if (onResult.isCallable()) {
        handler = [this, onResult](const EditHabitResult& result) {
            // The engine is needed to turn the result into a script value, so without it the
            // callback is skipped.
            if (!m_engine)
                return;
            const QJSValue outcome = onResult.call({m_engine->toScriptValue(result)});
            // A script exception comes back from call() as an error value; the editor is already
            // closed by then, so it is just logged.
            if (outcome.isError())
                LogUtil::d(QStringLiteral("Navigation: the result handler of %1 failed: %2")
                               .arg(saveHabitRoute, outcome.toString()));
        };
    }
    if (pushSaveHabit(args, std::move(handler)))
        return true;
    // pushSaveHabit() reports no more than false, so the lookup is repeated to get the reason for
    // the script error.
    QString reason;
    saveHabitScreen(args, &reason);
    throwError(QStringLiteral("%1: %2").arg(saveHabitRoute, reason));
    return false;
}

bool Navigation::back() {
    return pop(std::nullopt);
}

bool Navigation::closeWith(const EditHabitResult& result) {
    // Only the editor's entry can carry a result handler. With another screen on top, that screen
    // closes as it would by back() and the result is dropped.
    if (currentRoute() != saveHabitRoute) {
        LogUtil::d(QStringLiteral("Navigation: %1 answers no editor result").arg(currentRoute()));
        return pop(std::nullopt);
    }
    return pop(result);
}

bool Navigation::pop(const std::optional<EditHabitResult>& result) {
    // The root stays, and an empty stack is refused as well.
    if (m_entries.size() <= 1)
        return false;
    // Taken off before the signals, so listeners already see the screen below as the current
    // route. The entry is held by value, so its handler stays valid even if it changes the stack
    // by opening another screen.
    const Entry closed = m_entries.takeLast();
    Q_EMIT popRequested();
    Q_EMIT stackChanged();
    reportShown(currentRoute());
    // Runs last, when the stack is settled. Leaving by back() calls it too, with a
    // default-constructed result.
    if (closed.onResult)
        closed.onResult(result.value_or(EditHabitResult()));
    return true;
}

void Navigation::pushScreen(const QString& route, const Screen& screen,
                            EditHabitResultHandler onResult) {
    // Recorded before the signals, so that currentRoute() already names the new screen when they
    // arrive.
    m_entries.append(Entry{route, std::move(onResult)});
    Q_EMIT pushRequested(screen.source, screen.properties);
    Q_EMIT stackChanged();
    reportShown(route);
}

void Navigation::reportShown(const QString& route) {
    // The observer is created at the first report and kept for the later ones; without analytics
    // no route is reported.
    if (!m_observer) {
        if (!m_analytics)
            return;
        m_observer = m_analytics->createNavigatorObserver();
    }
    m_observer(route);
}

void Navigation::throwError(const QString& message) {
    if (m_engine)
        m_engine->throwError(message);
}
