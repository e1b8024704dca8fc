#include "newhabitflow.h"

#include "appcontext.h"
#include "edithabitresult.h"

NewHabitFlow::NewHabitFlow(TheState* state, std::shared_ptr<Analytics> analytics, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_analytics(std::move(analytics)) {}

NewHabitFlow* NewHabitFlow::create(QQmlEngine* engine, QJSEngine*) {
    const AppContext* context = AppContext::of(engine);
    const std::shared_ptr<Di> di = context ? context->di() : nullptr;
    // Each engine owns its own instance; the state and the services outlive them all.
    return new NewHabitFlow(di ? di->theState.get() : nullptr, di ? di->analytics() : nullptr);
}

void NewHabitFlow::applyResult(const QJSValue& result) {
    if (!m_state)
        return;
    const EditHabitResult edit = EditHabitResult::from(result);
    if (edit.habit) {
        m_state->addHabit(*edit.habit);
        if (m_analytics)
            m_analytics->logEvent(QStringLiteral("habit"),
                                  {{QStringLiteral("action"), QStringLiteral("created")}});
    } else if (edit.futureHabit) {
        m_state->addFutureHabit(*edit.futureHabit);
    }
}
