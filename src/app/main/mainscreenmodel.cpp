/*
 * Backs the main screen's bottom bar, "More" menu and title from two fixed tables, picking the
 * texts in the current language at each read. Until componentComplete() stores the context in
 * m_app, reads fall back to three sections and a built-in name; the signals sent afterwards make
 * bindings read again. Taps and the back action go through select(), which keeps the index that
 * title() depends on, while menu choices go to the navigation and leave that index alone. A state
 * change can take away the last section, so the index is checked then.
 */
#include "mainscreenmodel.h"

#include "appcontext.h"
#include "l10nbridge.h"
#include "links.h"
#include "navigation.h"
#include "startup/logutil.h"

#include <array>

namespace {

// A row's position is its bottom bar index. Stories has to stay last: switching its flag off only
// lowers sectionCount() from 4 to 3, which cuts off the end of the table.
struct Section {
    // Ligature of the bundled Material Icons font.
    const char* icon;
    const char* labelEn;
    const char* labelRu;
    // Empty: the application's name.
    const char* titleEn;
    const char* titleRu;
    // Named in the bottom bar's analytics events.
    const char* content;
};

// clang-format off
const std::array allSections{
    Section{"local_fire_department", "Top Work", "Top Work", "", "", "ScreenActiveHabitsContent"},
    Section{"list", "Plans", "Планы", "Planned habits", "Планируемые привычки",
            "ScreenFutureHabitsContent"},
    Section{"show_chart", "Statistic", "Статистика", "Statistic", "Статистика",
            "ScreenStatisticContent"},
    Section{"menu_book", "Stories", "Истории", "Stories", "Истории", "ScreenStoriesListContent"},
};

struct MenuEntry {
    // Compared by choose(), which stops at the first match, so keys must be unique.
    const char* key;
    const char* titleEn;
    const char* titleRu;
    const char* icon;
    bool accent;
    // Used only by choose(); menuEntries() leaves it out, so the screen gets the key and never the
    // route.
    const char* route;
};

const std::array menu{
    MenuEntry{"archive", "Archive", "Архив", "archive", false, "/archive"},
    MenuEntry{"news", "News", "Новости", "fiber_new", true, "/news"},
    MenuEntry{"sorting", "Sorting", "Сортировка", "reorder", false, "/reordering"},
    MenuEntry{"settings", "Settings", "Настройки", "settings", false, "/settings"},
    MenuEntry{"about", "About", "О приложении", "info_outline", false, "/about"},
};
// clang-format on

} // namespace

MainScreenModel::MainScreenModel(QObject* parent)
    : QObject(parent) {}

void MainScreenModel::componentComplete() {
    m_app = AppContext::of(this);
    // Without a context nothing is connected and the fallbacks stay in use, so the other methods
    // check m_app themselves.
    if (!m_app)
        return;
    if (TheState* theState = state())
        connect(theState, &TheState::changed, this, &MainScreenModel::onStateChanged);
    // sectionsChanged is also the notify signal of menuEntries and moreLabel, so a language change
    // refreshes the menu along with the bar.
    connect(m_app->l10n(), &L10nBridge::changed, this, [this] {
        Q_EMIT sectionsChanged();
        Q_EMIT titleChanged();
    });
    // What was read before the screen was complete (a rail made with the screen) read it
    // without the application's language and state.
    Q_EMIT sectionsChanged();
    Q_EMIT titleChanged();
}

// English comes first. The literals are UTF-8 bytes, which fromUtf8() has to decode for the
// Cyrillic texts to come out right.
QString MainScreenModel::pick(const char* english, const char* russian) const {
    return QString::fromUtf8(catalogueOf(m_app ? m_app->l10n() : nullptr).isRussian() ? russian
                                                                                      : english);
}

TheState* MainScreenModel::state() const {
    return m_app ? m_app->state() : nullptr;
}

void MainScreenModel::logEvent(const QString& name, const AnalyticsParams& parameters) {
    if (const auto analytics = m_app ? m_app->analytics() : nullptr)
        analytics->logEvent(name, parameters);
}

WelcomeTexts MainScreenModel::welcomeFor(const QString& systemName) {
    WelcomeTexts texts;
    texts.title = QStringLiteral("Top Work on %1").arg(systemName);
    texts.message = QStringLiteral("Welcome to %1 version of Top Work.\nIf you like Top Work, you "
                                   "can also use Android app.")
                        .arg(systemName);
    texts.negative = QStringLiteral("Use on %1").arg(systemName);
    texts.positive = QStringLiteral("Use Android app");
    return texts;
}

WelcomeTexts MainScreenModel::welcome() const {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt defines Q_OS_LINUX on Android as well, hence the extra condition above.
    return welcomeFor(QStringLiteral("Linux"));
#elif defined(Q_OS_WIN)
    return welcomeFor(QStringLiteral("Windows"));
#else
    // The empty title makes isShown() false, so other systems get no greeting.
    return {};
#endif
}

bool MainScreenModel::storiesOn() const {
    const TheState* theState = state();
    return theState && theState->isFeatureNamedOn(QStringLiteral("STORIES"));
}

bool MainScreenModel::changeTodayOn() const {
    const TheState* theState = state();
    return theState && theState->isFeatureNamedOn(QStringLiteral("CHANGE_TODAY"));
}

QVariantList MainScreenModel::sections() const {
    QVariantList list;
    for (int i = 0; i < sectionCount(); ++i) {
        const Section& section = allSections[i];
        list.append(QVariantMap{
            {QStringLiteral("icon"), QString::fromUtf8(section.icon)},
            {QStringLiteral("label"), pick(section.labelEn, section.labelRu)},
            {QStringLiteral("title"),
             *section.titleEn ? pick(section.titleEn, section.titleRu)
                              : (m_app ? m_app->appNameWithFlavor() : QStringLiteral("Top Work"))},
            {QStringLiteral("content"), QString::fromUtf8(section.content)},
        });
    }
    return list;
}

QString MainScreenModel::moreLabel() const {
    return pick("More", "Ещё");
}

QVariantList MainScreenModel::menuEntries() const {
    QVariantList list;
    for (const MenuEntry& entry : menu) {
        list.append(QVariantMap{
            {QStringLiteral("key"), QString::fromUtf8(entry.key)},
            {QStringLiteral("title"), pick(entry.titleEn, entry.titleRu)},
            {QStringLiteral("icon"), QString::fromUtf8(entry.icon)},
            {QStringLiteral("accent"), entry.accent},
        });
    }
    return list;
}

QString MainScreenModel::title() const {
    // An index outside the list yields an invalid QVariant and so an empty title.
    return sections().value(m_selectedIndex).toMap().value(QStringLiteral("title")).toString();
}

bool MainScreenModel::tap(int index) {
    // An index equal to sectionCount() is valid and means "More". With stories off that is 3; with
    // stories on, 3 is the Stories section and "More" is 4.
    if (index < 0 || index > sectionCount()) {
        LogUtil::d(QStringLiteral("MainScreen: no bottom bar entry %1").arg(index));
        return false;
    }
    const bool more = index == sectionCount();
    // Logged before select(), so a tap on the section already selected is counted too although
    // select() ignores it. "More" has no row in the table, and reading one at its index could run
    // past the end; the word "null" stands in for its content.
    logEvent(QStringLiteral("bottom_menu"),
             {{QStringLiteral("action"), QStringLiteral("select")},
              {QStringLiteral("index"), QStringLiteral("q_%1").arg(index)},
              {QStringLiteral("content"),
               more ? QStringLiteral("null") : QString::fromUtf8(allSections[index].content)}});
    if (!more)
        select(index);
    return more;
}

bool MainScreenModel::back() {
    if (m_selectedIndex == 0)
        return false;
    select(0);
    logEvent(QStringLiteral("bottom_menu"), {{QStringLiteral("action"), QStringLiteral("back")}});
    return true;
}

void MainScreenModel::choose(const QString& key) {
    for (const MenuEntry& entry : menu) {
        if (key != QLatin1String(entry.key))
            continue;
        // The news screen is the news: the header that points to it goes first.
        if (key == QLatin1String("news"))
            if (TheState* theState = state())
                theState->onWhatsNewClosed();
        if (m_app)
            m_app->navigation()->push(QString::fromUtf8(entry.route));
        return;
    }
    LogUtil::d(QStringLiteral("MainScreen: no menu entry \"%1\"").arg(key));
}

void MainScreenModel::onWelcomeAnswered(const QJSValue& answer) {
    // A value that is not a boolean, such as undefined or the text "true", counts as no consent
    // instead of being converted by JavaScript's rules.
    if (!answer.isBool() || !answer.toBool())
        return;
    if (m_app && m_app->di())
        m_app->di()->urlLauncher()->askToLaunchUrl(Links::storePage);
}

// The index is corrected before sectionsChanged goes out. With Stories selected (index 3) and its
// flag gone, the count is 3, so 3 >= 3 selects 0.
void MainScreenModel::onStateChanged() {
    // A section that went away with its flag leaves the first one selected.
    if (m_selectedIndex >= sectionCount())
        select(0);
    Q_EMIT sectionsChanged();
    Q_EMIT titleChanged();
}

// Does no range check: tap() passes an index it has checked, the other callers pass 0. The index
// is stored before the signals, because their receivers read it back.
void MainScreenModel::select(int index) {
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    Q_EMIT selectedIndexChanged();
    Q_EMIT titleChanged();
}
