/*
 * Ties the objects built at start-up to one QML engine and lets code find them again from that
 * engine. The constructor builds the catalogue, theme, navigation and analytics sink on top of the
 * shared objects, then attachTo() leaves a ContextLink among the engine's children. Both of()
 * lookups end at that link, and create() uses the same path to give QML the existing context as
 * its singleton. Without a container the getters return null or fallback texts, so a context can
 * also be built from an empty Shared.
 */
#include "appcontext.h"

#include "appanalytics.h"
#include "apptheme.h"
#include "l10nbridge.h"
#include "navigation.h"

#include <QLocale>

namespace {

// Ties a context to an engine without the engine owning it: a child of the engine, found again
// by type, that forgets the context should it go first.
class ContextLink : public QObject {
    Q_OBJECT
public:
    ContextLink(AppContext* context, QQmlEngine* engine)
        : QObject(engine)
        , context(context) {}
    QPointer<AppContext> context;
};

} // namespace

const AppLocalizations& catalogueOf(const L10nBridge* l10n) {
    return l10n ? l10n->current()
                : lookupAppLocalizations(chooseLanguage(QLocale::system().name()));
}

// With a null `di` the four callbacks stay null and only `storiesRepo` is carried over.
AppContext::Shared AppContext::Shared::from(std::shared_ptr<Di> di,
                                            std::shared_ptr<StoriesRepo> storiesRepo) {
    Shared shared;
    if (di) {
        shared.saveHabitCallbacks = di->saveHabitCallbacks();
        shared.newsCallbacks = di->newsCallback();
        shared.statisticCallbacks = di->statisticCallbacks();
        shared.storiesCallbacks = di->storiesCallbacks();
    }
    // Moved only after the getters above have run: an earlier move would leave `di` empty and all
    // four callbacks null.
    shared.di = std::move(di);
    shared.storiesRepo = std::move(storiesRepo);
    return shared;
}

// The initialisers depend on their order, which is the order of the fields in the class: state()
// and analytics() read m_shared, and the theme and navigation take m_l10n. The four helpers are
// children of this object and are deleted with it.
AppContext::AppContext(Shared shared, QObject* parent)
    : QObject(parent)
    , m_shared(std::move(shared))
    , m_l10n(new L10nBridge(this))
    , m_theme(new AppTheme(state(), analytics(), m_l10n, this))
    , m_navigation(new Navigation(m_l10n, analytics(), this))
    , m_analyticsSink(new AppAnalytics(analytics(), this)) {
    // QML must never take ownership of what start-up built.
    for (QObject* object :
         std::initializer_list<QObject*>{this, m_l10n, m_theme, m_navigation, m_analyticsSink})
        QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    // Null without a container. The container's own pointer deletes the state, so the QML garbage
    // collector must leave it alone.
    if (TheState* theState = state())
        QJSEngine::setObjectOwnership(theState, QJSEngine::CppOwnership);
}

AppContext::~AppContext() = default;

// Attaching the same context twice does nothing; attaching another one replaces the first.
// `engine` must not be null.
void AppContext::attachTo(QQmlEngine* engine) {
    if (AppContext* attached = of(engine); attached == this)
        return;
    // Old links go first, including those whose context has died: of() takes the first link it
    // finds, so a leftover one could hide the new one.
    for (ContextLink* link : engine->findChildren<ContextLink*>(Qt::FindDirectChildrenOnly))
        delete link;
    new ContextLink(this, engine);
    m_navigation->setEngine(engine);
}

// Null for a null engine, for an engine without a link, and for a link whose context has been
// destroyed, since its QPointer then reads null.
AppContext* AppContext::of(const QQmlEngine* engine) {
    if (!engine)
        return nullptr;
    const auto* link = engine->findChild<ContextLink*>(QString(), Qt::FindDirectChildrenOnly);
    return link ? link->context.data() : nullptr;
}

AppContext* AppContext::of(const QObject* object) {
    // An object that no QML engine made has a null engine, which the other overload turns into a
    // null context.
    return object ? of(qmlEngine(object)) : nullptr;
}

// Hands out the context that already exists. The C++ ownership set in its constructor keeps the
// engine from deleting it as it would a singleton of its own. Where asserts are compiled out, an
// engine without a context gets null.
AppContext* AppContext::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = of(engine);
    Q_ASSERT_X(context, "AppContext::create", "start-up has not attached a context to the engine");
    return context;
}

std::shared_ptr<Analytics> AppContext::analytics() const {
    return m_shared.di ? m_shared.di->analytics() : nullptr;
}

QString AppContext::appNameWithFlavor() const {
    return m_shared.di ? m_shared.di->appNameWithFlavor() : QStringLiteral("Top Work");
}

QString AppContext::versionFormatted() const {
    return m_shared.di ? m_shared.di->getVersionFormatted() : QString();
}

#include "appcontext.moc"
