#include "navigation.h"

#include "appcontext.h"
#include "entity/futurehabit.h"
#include "l10nbridge.h"
#include "startup/logutil.h"

#include <QFile>
#include <array>

namespace {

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
    Route{"/dump_instruction", "settings/ScreenDumpInstruction.qml", "Backup", "Резервная копия"},
    Route{"/debug", "settings/ScreenDebug.qml", "Debug", "Отладка"},
    Route{"/stories_list", "stories/ScreenStoriesList.qml", "Stories", "Истории"},
    Route{"/create_story", "stories/ScreenCreateStory.qml", "Tell about your habit",
          "Рассказать о своей привычке"},
};
// clang-format on

const QString saveHabitFile = QStringLiteral("save_habit/ScreenSaveHabit.qml");
const QString placeholderFile = QStringLiteral("main/PlaceholderScreen.qml");

// A screen file is part of the module once its family has been built.
std::optional<QUrl> moduleFile(const QString& file) {
    const QString path = QStringLiteral(":/TopWork/qml/") + file;
    if (!QFile::exists(path))
        return std::nullopt;
    return QUrl(QStringLiteral("qrc") + path);
}

Navigation::Screen placeholder(const QString& title) {
    return {*moduleFile(placeholderFile), {{QStringLiteral("title"), title}}};
}

QVariant textOrNull(const std::optional<QString>& text) {
    return text ? QVariant(*text) : QVariant::fromValue(nullptr);
}

// A text member may be left out or null; anything else is a caller's mistake.
bool readOptionalText(const QJSValue& params, const QString& name, std::optional<QString>* out) {
    const QJSValue value = params.property(name);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isString())
        return false;
    *out = value.toString();
    return true;
}

bool isOfType(const QVariant& value, QMetaType type) { return value.metaType() == type; }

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
        return placeholder(QString::fromUtf8(ru() ? entry.titleRu : entry.titleEn));
    }
    return std::nullopt;
}

std::optional<Navigation::SaveHabitParams> Navigation::parseSaveHabitParams(const QJSValue& params,
                                                                           QString* refusal) {
    const QString kind = params.isObject() ? params.property(QStringLiteral("kind")).toString()
                                           : QString();
    SaveHabitParams parsed;
    if (kind == QLatin1String("new")) {
        const QJSValue canPlan = params.property(QStringLiteral("canPlanForFuture"));
        if (!readOptionalText(params, QStringLiteral("newHabitName"), &parsed.newHabitName) ||
            !readOptionalText(params, QStringLiteral("newHabitMotivation"),
                              &parsed.newHabitMotivation) ||
            !(canPlan.isUndefined() || canPlan.isBool())) {
            *refusal = QStringLiteral("malformed new habit argument");
            return std::nullopt;
        }
        parsed.canPlanForFuture = canPlan.toBool();
        return parsed;
    }
    if (kind == QLatin1String("edit")) {
        const QVariant habit = params.property(QStringLiteral("habit")).toVariant();
        if (!isOfType(habit, QMetaType::fromType<Habit>())) {
            *refusal = QStringLiteral("the edit argument carries no habit");
            return std::nullopt;
        }
        parsed.habit = habit.value<Habit>();
        parsed.canPlanForFuture = true;
        return parsed;
    }
    *refusal = QStringLiteral("unknown argument");
    return std::nullopt;
}

std::optional<Navigation::Screen> Navigation::saveHabitScreen(const SaveHabitParams& params,
                                                              QString* refusal) const {
    if (params.habit && params.habit->archived()) {
        *refusal = QStringLiteral("habit %1 is archived").arg(params.habit->id());
        return std::nullopt;
    }
    if (std::optional<QUrl> source = moduleFile(saveHabitFile)) {
        return Screen{*source,
                      {{QStringLiteral("habit"), params.habit ? QVariant::fromValue(*params.habit)
                                                              : QVariant::fromValue(nullptr)},
                       {QStringLiteral("newHabitName"), textOrNull(params.newHabitName)},
                       {QStringLiteral("newHabitMotivation"), textOrNull(params.newHabitMotivation)},
                       {QStringLiteral("canPlanForFuture"), params.canPlanForFuture}}};
    }
    if (!m_l10n)
        return placeholder(QString());
    const AppLocalizations& l10n = m_l10n->current();
    return placeholder(params.habit ? l10n.editHabit() : l10n.newHabit());
}

QString Navigation::currentRoute() const {
    return m_entries.isEmpty() ? QString() : m_entries.constLast().route;
}

void Navigation::start(const QVariantMap& rootProperties) {
    Screen screen = *screenOf(rootRoute);
    for (auto it = rootProperties.cbegin(); it != rootProperties.cend(); ++it)
        screen.properties.insert(it.key(), it.value());
    m_entries = {Entry{rootRoute, QJSValue()}};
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
    pushScreen(route, *screen, QJSValue());
    return true;
}

bool Navigation::pushSaveHabit(const SaveHabitParams& params, const QJSValue& onResult) {
    QString refusal;
    const std::optional<Screen> screen = saveHabitScreen(params, &refusal);
    if (!screen) {
        LogUtil::d(QStringLiteral("Navigation: %1 refused: %2").arg(saveHabitRoute, refusal));
        return false;
    }
    pushScreen(saveHabitRoute, *screen, onResult);
    return true;
}

bool Navigation::open(const QString& route) {
    if (push(route))
        return true;
    throwError(QStringLiteral("No screen for the route \"%1\"").arg(route));
    return false;
}

bool Navigation::openSaveHabit(const QJSValue& params, const QJSValue& onResult) {
    QString refusal;
    const std::optional<SaveHabitParams> parsed = parseSaveHabitParams(params, &refusal);
    if (!parsed) {
        LogUtil::d(QStringLiteral("Navigation: %1 refused: %2").arg(saveHabitRoute, refusal));
        throwError(QStringLiteral("%1: %2").arg(saveHabitRoute, refusal));
        return false;
    }
    if (pushSaveHabit(*parsed, onResult))
        return true;
    QString reason;
    saveHabitScreen(*parsed, &reason);
    throwError(QStringLiteral("%1: %2").arg(saveHabitRoute, reason));
    return false;
}

bool Navigation::back(const QJSValue& result) {
    if (m_entries.size() <= 1)
        return false;
    const Entry closed = m_entries.takeLast();
    Q_EMIT popRequested();
    Q_EMIT stackChanged();
    reportShown(currentRoute());
    if (!closed.onResult.isCallable())
        return true;
    // Only the editor's two results reach the opener; anything else counts as no result.
    QJSValue answer(QJSValue::NullValue);
    const QString kind = result.isObject() ? result.property(QStringLiteral("kind")).toString()
                                           : QString();
    if ((kind == QLatin1String("saved") &&
         isOfType(result.property(QStringLiteral("habit")).toVariant(),
                  QMetaType::fromType<Habit>())) ||
        (kind == QLatin1String("planned") &&
         isOfType(result.property(QStringLiteral("futureHabit")).toVariant(),
                  QMetaType::fromType<FutureHabit>())))
        answer = result;
    else if (!result.isUndefined() && !result.isNull())
        LogUtil::d(QStringLiteral("Navigation: %1 closed with an unknown result").arg(closed.route));
    const QJSValue outcome = QJSValue(closed.onResult).call({answer});
    if (outcome.isError())
        LogUtil::d(QStringLiteral("Navigation: the result handler of %1 failed: %2")
                       .arg(closed.route, outcome.toString()));
    return true;
}

void Navigation::pushScreen(const QString& route, const Screen& screen, const QJSValue& onResult) {
    m_entries.append(Entry{route, onResult});
    Q_EMIT pushRequested(screen.source, screen.properties);
    Q_EMIT stackChanged();
    reportShown(route);
}

void Navigation::reportShown(const QString& route) {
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
