/*
 * Runs the developer screen's actions on the state and store handed to attach(), which C++ may
 * call directly and componentComplete() calls for an object made by QML. Each action first passes
 * allowed(), which answers false before attach() and also after the state is destroyed, because
 * m_state is a QPointer. Once allowed() has said yes, m_state can be used without another check;
 * m_repo still needs its own, as it may be null.
 */
#include "debugactions.h"

#include "appcontext.h"
#include "domain/features.h"
#include "startup/logutil.h"

DebugActions::DebugActions(QObject* parent)
    : QObject(parent) {}

void DebugActions::componentComplete() {
    // A state attached earlier from C++ wins over the one of the engine's context.
    if (m_state)
        return;
    if (AppContext* context = AppContext::of(this)) {
        // Without a Di the state is attached all the same, and just the two reset actions do
        // nothing.
        const std::shared_ptr<Di>& di = context->di();
        attach(context->state(), di ? di->repo() : nullptr);
    }
}

void DebugActions::attach(TheState* state, std::shared_ptr<Repo> repo) {
    m_state = state;
    m_repo = std::move(repo);
    // Notifies developmentBuild, so it has to follow the assignments: bindings read the property
    // again at once.
    Q_EMIT attached();
}

bool DebugActions::isDevelopmentBuild() const {
    return m_state && !m_state->isReleaseBuild();
}

QStringList DebugActions::featureNames() {
    QStringList names;
    for (const Feature& feature : Feature::values())
        names.append(feature.name);
    return names;
}

bool DebugActions::allowed(const char* action) const {
    if (isDevelopmentBuild())
        return true;
    LogUtil::d(QStringLiteral("DebugActions: %1 refused outside a development build")
                   .arg(QLatin1String(action)));
    return false;
}

bool DebugActions::setFeatureOn(const QString& name, bool value) {
    const std::optional<Feature> feature = Feature::byName(name);
    // The name is tested first, so an unknown one returns false without the log line of allowed().
    if (!feature || !allowed("a feature override"))
        return false;
    try {
        m_state->overrideFeatureOn(*feature, value);
    } catch (const FeatureOverrideRefused&) {
        return false;
    }
    return true;
}

void DebugActions::showWhatsNew() {
    if (allowed("showWhatsNew"))
        m_state->debugShowWhatsNew();
}

void DebugActions::showUpdateAvailable() {
    if (allowed("showUpdateAvailable"))
        m_state->debugShowUpdateAvailable();
}

void DebugActions::resetHabitBackgroundHint() {
    if (allowed("resetHabitBackgroundHint") && m_repo)
        m_repo->tooltipHabitBackgroundAnimationShown().set(false);
}

void DebugActions::resetRateUs() {
    if (!allowed("resetRateUs") || !m_repo)
        return;
    m_repo->rateUsDone().set(false);
    m_repo->rateUsShowsCount().set(0);
}

Habit DebugActions::reviewHabit() {
    return Habit(HabitFields{.id = 1,
                             .name = QStringLiteral("name"),
                             .start = GDate::today(),
                             .progress = QList<int>{1, 1, 1, 1},
                             .period = HabitPeriodSeveralInDays(1, 1),
                             .stepsCount = 21,
                             .gradientIndex = 1,
                             .letters = QString()});
}

void DebugActions::requestInAppReview() {
    if (allowed("requestInAppReview"))
        m_state->onHabitStepClicked(3, reviewHabit());
}
