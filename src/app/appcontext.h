#pragma once

#include "startup/di.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>

class AppAnalytics;
class AppLocalizations;
class AppTheme;
class L10nBridge;
class NewsCallbacks;
class Navigation;
class SaveHabitCallbacks;
class StatisticCallbacks;
class StoriesCallbacks;
class StoriesRepo;

// The catalogue `l10n` has in force; the system language's where none was handed in (a test of
// a single type).
const AppLocalizations& catalogueOf(const L10nBridge* l10n);

// What start-up hands to the screens of one QML engine: the shared objects every screen reaches
// by type, and the engine's catalogue, theme, navigation and analytics sink. Screens reach it as
// the `App` singleton; C++ types made by QML find it through their engine.
class AppContext : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(QString appNameWithFlavor READ appNameWithFlavor CONSTANT)
    Q_PROPERTY(QString versionFormatted READ versionFormatted CONSTANT)
    // The central state every screen reads and changes data through (owned by the container).
    Q_PROPERTY(TheState* state READ state CONSTANT)
public:
    // The objects every screen shares for the whole run, obtained once at start-up.
    struct Shared {
        std::shared_ptr<Di> di;
        std::shared_ptr<SaveHabitCallbacks> saveHabitCallbacks;
        std::shared_ptr<NewsCallbacks> newsCallbacks;
        std::shared_ptr<StatisticCallbacks> statisticCallbacks;
        std::shared_ptr<StoriesCallbacks> storiesCallbacks;
        std::shared_ptr<StoriesRepo> storiesRepo;

        // Each callbacks object from its getter of `di`, in that order.
        static Shared from(std::shared_ptr<Di> di, std::shared_ptr<StoriesRepo> storiesRepo);
    };

    explicit AppContext(Shared shared, QObject* parent = nullptr);
    ~AppContext() override;

    // Hands this context to `engine`'s singletons; call before the engine loads anything. The
    // context must outlive the engine.
    void attachTo(QQmlEngine* engine);
    // The context attached to the engine, or none (an engine of a test of single components).
    static AppContext* of(const QQmlEngine* engine);
    // The context of the engine that made `object`.
    static AppContext* of(const QObject* object);
    static AppContext* create(QQmlEngine* engine, QJSEngine*);

    QString appNameWithFlavor() const;
    QString versionFormatted() const;
    const std::shared_ptr<Di>& di() const { return m_shared.di; }
    TheState* state() const { return m_shared.di ? m_shared.di->theState.get() : nullptr; }
    std::shared_ptr<Analytics> analytics() const;
    const Shared& shared() const { return m_shared; }

    L10nBridge* l10n() const { return m_l10n; }
    AppTheme* theme() const { return m_theme; }
    Navigation* navigation() const { return m_navigation; }
    AppAnalytics* analyticsSink() const { return m_analyticsSink; }

private:
    const Shared m_shared;
    L10nBridge* m_l10n;
    AppTheme* m_theme;
    Navigation* m_navigation;
    AppAnalytics* m_analyticsSink;
};
