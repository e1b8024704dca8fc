/*
 * Opens the habit editor through Navigation and stores its answer in TheState. Both start methods
 * hand pushSaveHabit a callback and return that call's result, or false without a navigation. The
 * callback leads to applyResult, the one place here where the state changes.
 */
#include "newhabitflow.h"

#include "appcontext.h"
#include "shell/navigation.h"

NewHabitFlow::NewHabitFlow(TheState* state, Navigation* navigation,
                           std::shared_ptr<Analytics> analytics, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_navigation(navigation)
    , m_analytics(std::move(analytics)) {}

NewHabitFlow* NewHabitFlow::create(QQmlEngine* engine, QJSEngine*) {
    AppContext* context = AppContext::of(engine);
    const std::shared_ptr<Di> di = context ? context->di() : nullptr;
    // Each engine owns its own instance; the state and the services outlive them all.
    return new NewHabitFlow(di ? di->theState.get() : nullptr,
                            context ? context->navigation() : nullptr,
                            di ? di->analytics() : nullptr);
}

bool NewHabitFlow::start(const QString& name) {
    if (!m_navigation)
        return false;
    // An empty name is passed on as no name at all. The last argument keeps the offer to plan for
    // later, which startFromPlan turns off.
    const SaveHabitArgs args = SaveHabitArgs::forNew(
        name.isEmpty() ? std::nullopt : std::optional<QString>(name), std::nullopt, true);
    // The callback may outlive this object, so it holds a QPointer, which reads null after
    // destruction.
    QPointer<NewHabitFlow> self(this);
    return m_navigation->pushSaveHabit(args, [self](const EditHabitResult& result) {
        if (self)
            self->applyResult(result);
    });
}

bool NewHabitFlow::startFromPlan(const QString& name, std::function<void()> onSaved) {
    if (!m_navigation)
        return false;
    const SaveHabitArgs args = SaveHabitArgs::forNew(name, std::nullopt, false);
    QPointer<NewHabitFlow> self(this);
    return m_navigation->pushSaveHabit(
        args, [self, onSaved = std::move(onSaved)](const EditHabitResult& result) {
            // An answer without a habit ends here, even if it carries a futureHabit, so onSaved
            // does not run.
            if (!self || !result.habit)
                return;
            self->applyResult(result);
            if (onSaved)
                onSaved();
        });
}

void NewHabitFlow::applyResult(const EditHabitResult& result) {
    if (!m_state)
        return;
    // A habit takes precedence: with both set, futureHabit is ignored. Only this branch logs an
    // event.
    if (result.habit) {
        m_state->addHabit(*result.habit);
        if (m_analytics)
            m_analytics->logEvent(QStringLiteral("habit"),
                                  {{QStringLiteral("action"), QStringLiteral("created")}});
    } else if (result.futureHabit) {
        m_state->addFutureHabit(*result.futureHabit);
    }
}
