/*
 * Keeps one object per state, as its child, to receive "new habit" links and serve the home-screen
 * list while sections come and go. attach() finds or makes it, adds the section and registers the
 * services still lacking. A link runs from the handler's callback to onNewHabitLink() and out
 * through a section's signal; the widget channel works on the state directly and needs no section.
 */
#include "activehabitsservices.h"

#include "activehabitssection.h"
#include "startup/logutil.h"

#include <exception>

ActiveHabitsServices::ActiveHabitsServices(TheState* state)
    : QObject(state)
    , m_state(state) {
    setObjectName(QStringLiteral("active_habits_services"));
}

ActiveHabitsServices* ActiveHabitsServices::attach(ActiveHabitsSection* section, TheState* state,
                                                   std::shared_ptr<Analytics> analytics,
                                                   std::shared_ptr<LinksHandler> linksHandler,
                                                   std::shared_ptr<FgChannel> fgChannel) {
    if (!state)
        return nullptr;
    // The empty name matches any name, so the type alone decides which child is found.
    auto* services = state->findChild<ActiveHabitsServices*>(QString(), Qt::FindDirectChildrenOnly);
    if (!services)
        services = new ActiveHabitsServices(state);
    if (!services->m_analytics)
        services->m_analytics = std::move(analytics);
    // Sections destroyed since the last call have become null pointers; dropping them keeps the
    // list from growing as screens close.
    services->m_sections.removeAll(nullptr);
    if (section)
        services->m_sections.append(section);
    if (linksHandler && !services->m_linksRegistered)
        services->registerLinks(linksHandler);
    if (fgChannel && !services->m_fgChannelRegistered)
        services->registerFgChannel(fgChannel);
    return services;
}

void ActiveHabitsServices::registerLinks(const std::shared_ptr<LinksHandler>& linksHandler) {
    m_linksRegistered = true;
    // The handler may call after the state, and this with it, has gone.
    QPointer<ActiveHabitsServices> self(this);
    linksHandler->init([self](std::optional<QString> name) {
        if (self)
            self->onNewHabitLink(name);
    });
}

void ActiveHabitsServices::onNewHabitLink(const std::optional<QString>& name) {
    m_sections.removeAll(nullptr);
    if (m_sections.isEmpty()) {
        // The link is dropped, not kept for a section that attaches later.
        LogUtil::d(QStringLiteral("New habit link while no habit list is shown"));
        return;
    }
    if (m_analytics)
        m_analytics->logEvent(
            QStringLiteral("linkNewHabit"),
            {{QStringLiteral("newHabitName"), name.value_or(QStringLiteral("null"))}});
    ActiveHabitsSection* section = m_sections.constLast();
    // A missing name goes out as null, while an empty one stays a text.
    Q_EMIT section->newHabitRequested(name ? QVariant(*name) : QVariant::fromValue(nullptr));
}

void ActiveHabitsServices::registerFgChannel(const std::shared_ptr<FgChannel>& fgChannel) {
    m_fgChannelRegistered = true;
    // The callbacks may outlive the state: they then return an empty list and track nothing.
    QPointer<TheState> theState(m_state);
    fgChannel->init(
        // The desktop builds have no background entry for the native side to start.
        [] { return qint64(0); },
        [theState] { return theState ? theState->activeHabits() : QList<Habit>(); },
        [theState](qint64 habitId, bool onlyIncrement) {
            if (!theState)
                return;
            // A failed change is logged here, so the exception does not reach the channel that
            // made the call.
            try {
                theState->trackHabitCurrentStep(habitId, onlyIncrement);
            } catch (const std::exception& e) {
                LogUtil::d(QStringLiteral("trackHabitCurrentStep failed: ") +
                           QString::fromUtf8(e.what()));
            }
        });
    m_state->setOnHabitsListUpdated([fgChannel] { fgChannel->updateHabitsListWidgets(); });
    // The hook above reports later changes only, so the list as it stands now needs this first
    // update.
    fgChannel->updateHabitsListWidgets();
}
