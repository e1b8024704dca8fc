/*
 * Connects the habit editor to id issuing and analytics. Requests for ids are forwarded to the
 * shared repository and reminder id provider, with no counter kept here, while a save is reported
 * as a single event.
 */
#include "save_habit/savehabitcallbackimpl.h"

#include "domain/habitreminderidprovider.h"
#include "domain/repo.h"
#include "entity/habit.h"
#include "platform/services.h"

namespace {
// Analytics parameters are texts; numbers travel with this prefix.
QString quoted(qint64 value) {
    // A habit with 3 reminders is reported as "q_3".
    return QStringLiteral("q_") + QString::number(value);
}
} // namespace

SaveHabitCallbackImpl::SaveHabitCallbackImpl(
    std::shared_ptr<Repo> repo, std::shared_ptr<HabitReminderIdProvider> reminderIdProvider,
    std::shared_ptr<Analytics> analytics)
    : m_repo(std::move(repo))
    , m_reminderIdProvider(std::move(reminderIdProvider))
    , m_analytics(std::move(analytics)) {}

qint64 SaveHabitCallbackImpl::getNextHabitId() {
    return m_repo->getNextHabitId();
}

qint64 SaveHabitCallbackImpl::getNextHabitReminderId() {
    return m_reminderIdProvider->getNextHabitReminderId();
}

qint64 SaveHabitCallbackImpl::getNextFutureHabitId() {
    return m_repo->getNextFutureHabitId();
}

void SaveHabitCallbackImpl::onHabitSaved(const Habit& habit) {
    // The period goes out as its short text without the prefix; only the three numeric values pass
    // through quoted. Nothing is stored here, so the event does not save the habit itself.
    m_analytics->logEvent(QStringLiteral("saveHabit"),
                          {{QStringLiteral("remindersLength"), quoted(habit.reminders().size())},
                           {QStringLiteral("period"), habit.period().toShortString()},
                           {QStringLiteral("gradientIndex"), quoted(habit.gradientIndex())},
                           {QStringLiteral("stepsCount"), quoted(habit.stepsCount())}});
}
