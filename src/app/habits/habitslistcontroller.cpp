#include "habitslistcontroller.h"

#include "appcontext.h"
#include "entity/habitchangedtype.h"
#include "edithabitresult.h"
#include "l10nbridge.h"
#include "startup/logutil.h"

#include <exception>
#include <utility>

HabitsListController::HabitsListController(QObject* parent)
    : QObject(parent) {}

HabitsListController::HabitsListController(TheState* state, std::shared_ptr<Analytics> analytics,
                                           L10nBridge* l10n, QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_analytics(std::move(analytics))
    , m_l10n(l10n) {}

void HabitsListController::componentComplete() {
    const AppContext* context = AppContext::of(this);
    if (!context)
        return;
    if (!m_state)
        m_state = context->state();
    if (!m_analytics)
        m_analytics = context->analytics();
    if (!m_l10n)
        m_l10n = context->l10n();
}

bool HabitsListController::ru() const {
    return catalogueOf(m_l10n).isRussian();
}

void HabitsListController::setState(TheState* state) {
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void HabitsListController::logHabitEvent(const QString& action) {
    if (m_analytics)
        m_analytics->logEvent(QStringLiteral("habit"), {{QStringLiteral("action"), action}});
}

bool HabitsListController::tryChange(const char* what, const std::function<void()>& change) {
    if (!m_state)
        return false;
    // The reminders of the habit could not be scheduled; the list is unchanged, and so the
    // reaction stops here rather than announce a change that did not happen.
    try {
        change();
        return true;
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
        return false;
    }
}

void HabitsListController::offerUndo(const QString& message, std::function<void()> undo,
                                     const QString& name) {
    m_undo = std::move(undo);
    ++m_undoToken;
    Q_EMIT messageRequested(message, ru() ? QStringLiteral("Отмена") : QStringLiteral("Undo"),
                            m_undoToken, name);
}

void HabitsListController::undo(int token) {
    if (token != m_undoToken || !m_undo)
        return;
    // Taken out first: an undo runs once, even when it announces something in turn.
    const std::function<void()> undo = std::exchange(m_undo, nullptr);
    undo();
}

void HabitsListController::changeHabit(const Habit& before, const Habit& after, int changeType) {
    if (changeType < int(HabitChangedType::EDITED) ||
        changeType > int(HabitChangedType::UPDATE_PROGRESS)) {
        LogUtil::d(QStringLiteral("Unknown habit change: %1").arg(changeType));
        return;
    }
    const auto type = HabitChangedType(changeType);
    if (!tryChange("updateHabit", [&] { m_state->updateHabit(after); }))
        return;
    logHabitEvent(HabitChangedTypeX::logEvent(type));
    const qint64 id = after.id();
    if (HabitChangedTypeX::highlightChangedType(type))
        Q_EMIT highlightRequested(id);
    if (!HabitChangedTypeX::canUndo(type))
        return;
    const QString message =
        HabitChangedTypeX::message(type, catalogueOf(m_l10n)).value_or(QString());
    offerUndo(message, [this, before, type, id] {
        logHabitEvent(HabitChangedTypeX::logEventUndo(type).value_or(QString()));
        if (!tryChange("updateHabit", [&] { m_state->updateHabit(before); }))
            return;
        if (HabitChangedTypeX::highlightUndoChangedType(type))
            Q_EMIT highlightRequested(id);
    });
}

void HabitsListController::applyEditResult(const Habit& before, const QJSValue& result) {
    const EditHabitResult edit = EditHabitResult::from(result);
    if (edit.habit)
        changeHabit(before, *edit.habit, int(HabitChangedType::EDITED));
    else if (edit.futureHabit)
        planForFuture(before, *edit.futureHabit);
}

void HabitsListController::answerDelete(const Habit& habit, const QVariant& answer) {
    // A dismissed question answers nothing, a neutral button undefined: neither is consent.
    if (answer.metaType() != QMetaType::fromType<bool>() || !answer.toBool())
        return;
    logHabitEvent(QStringLiteral("removed"));
    std::optional<qint64> place;
    if (!tryChange("removeHabit", [&] { place = m_state->removeHabit(habit.id()); }))
        return;
    const QString message =
        ru() ? QStringLiteral("Привычка удалена") : QStringLiteral("Habit deleted");
    offerUndo(message, [this, habit, place] {
        logHabitEvent(QStringLiteral("restored"));
        if (!tryChange("restoreHabit", [&] { m_state->restoreHabit(habit, place); }))
            return;
        Q_EMIT highlightRequested(habit.id());
    }, QStringLiteral("undo_delete_habit"));
}

void HabitsListController::planForFuture(const Habit& habit, const FutureHabit& futureHabit) {
    logHabitEvent(QStringLiteral("planned_for_future"));
    std::optional<qint64> place;
    if (!tryChange("removeHabit", [&] { place = m_state->removeHabit(habit.id()); }))
        return;
    m_state->addFutureHabit(futureHabit);
    const QString message = ru() ? QStringLiteral("Привычка отложена на будущее")
                                 : QStringLiteral("Habit is planned for future");
    offerUndo(message, [this, habit, place, futureHabit] {
        logHabitEvent(QStringLiteral("undo_planned_for_future"));
        if (m_state)
            m_state->removeFutureHabit(futureHabit.id());
        if (!tryChange("restoreHabit", [&] { m_state->restoreHabit(habit, place); }))
            return;
        Q_EMIT highlightRequested(habit.id());
    }, QStringLiteral("snackbarHabitPlannedForFuture"));
}

void HabitsListController::toggleExpanded(qint64 habitId) {
    if (!m_state)
        return;
    m_state->toggleHabitExpanded(habitId);
    logHabitEvent(QStringLiteral("expanded"));
}

void HabitsListController::toggleShowAllDates(qint64 habitId) {
    if (m_state)
        m_state->toggleHabitShowAllDates(habitId);
}
