#include "habitslistcontroller.h"

#include "appcontext.h"
#include "components/reorderdrop.h"
#include "edithabitresult.h"
#include "entity/habitchangedtype.h"
#include "l10nbridge.h"
#include "navigation.h"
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
    , m_l10n(l10n) {
    watchState();
}

void HabitsListController::componentComplete() {
    const AppContext* context = AppContext::of(this);
    if (!context)
        return;
    if (!m_state) {
        m_state = context->state();
        watchState();
    }
    if (!m_analytics)
        m_analytics = context->analytics();
    if (!m_l10n)
        m_l10n = context->l10n();
    if (!m_navigation)
        m_navigation = context->navigation();
}

bool HabitsListController::ru() const {
    return catalogueOf(m_l10n).isRussian();
}

void HabitsListController::setState(TheState* state) {
    if (m_state == state)
        return;
    m_state = state;
    // An undo offered over another state has nothing to put back here.
    if (m_pending)
        Q_EMIT undoWithdrawn(std::exchange(m_pending, std::nullopt)->token);
    watchState();
    Q_EMIT stateChanged();
}

void HabitsListController::watchState() {
    disconnect(m_stateConnection);
    if (m_state)
        m_stateConnection =
            connect(m_state, &TheState::changed, this, &HabitsListController::withdrawStaleUndo);
}

void HabitsListController::withdrawStaleUndo() {
    if (!m_pending || !m_state || m_pending->holds(*m_state))
        return;
    const int token = m_pending->token;
    m_pending.reset();
    Q_EMIT undoWithdrawn(token);
}

void HabitsListController::logHabitEvent(const QString& action) {
    if (m_analytics)
        m_analytics->logEvent(QStringLiteral("habit"), {{QStringLiteral("action"), action}});
}

bool HabitsListController::tryChange(const char* what, const std::function<bool()>& change) {
    if (!m_state)
        return false;
    // The reminders of the habit could not be scheduled, or the habit is not there any more; the
    // list is unchanged, and so the reaction stops here rather than announce a change that did
    // not happen.
    try {
        return change();
    } catch (const std::exception& e) {
        LogUtil::d(
            QStringLiteral("%1 failed: %2").arg(QLatin1String(what), QString::fromUtf8(e.what())));
        return false;
    }
}

void HabitsListController::offerUndo(const QString& message, std::function<void()> undo,
                                     std::function<bool(const TheState&)> holds,
                                     const QString& name) {
    m_pending = PendingUndo{++m_undoToken, std::move(undo), std::move(holds)};
    Q_EMIT messageRequested(message, ru() ? QStringLiteral("Отмена") : QStringLiteral("Undo"),
                            m_undoToken, name);
}

bool HabitsListController::canUndo(int token) const {
    return m_pending && m_pending->token == token && m_state && m_pending->holds(*m_state);
}

void HabitsListController::undo(int token) {
    if (!canUndo(token))
        return;
    // Taken out first: an undo runs once, even when it announces something in turn.
    const PendingUndo pending = *std::exchange(m_pending, std::nullopt);
    pending.run();
}

void HabitsListController::reportStepClick(int step, const Habit& habit) {
    if (!m_state)
        return;
    // The state holds the clicked habit only when the change went through.
    if (m_state->findHabit(habit.id()) != habit) {
        LogUtil::d(QStringLiteral("Step click on habit %1 not applied").arg(habit.id()));
        return;
    }
    try {
        m_state->onHabitStepClicked(step, habit);
    } catch (const std::exception& e) {
        LogUtil::d(QStringLiteral("onHabitStepClicked failed: ") + QString::fromUtf8(e.what()));
    }
}

namespace {

// The undo of a change stands while the habit is as the change left it.
std::function<bool(const TheState&)> stillIs(const Habit& habit) {
    return [habit](const TheState& state) { return state.findHabit(habit.id()) == habit; };
}

// The undo of a removal stands while the habit stays removed.
bool isRemoved(const TheState& state, qint64 id) {
    const std::optional<Habit> habit = state.findHabit(id);
    return !habit || habit->isDeleted();
}

} // namespace

void HabitsListController::changeHabit(const Habit& before, const Habit& after, int changeType) {
    if (changeType < int(HabitChangedType::EDITED) ||
        changeType > int(HabitChangedType::UPDATE_PROGRESS)) {
        LogUtil::d(QStringLiteral("Unknown habit change: %1").arg(changeType));
        return;
    }
    const auto type = HabitChangedType(changeType);
    if (type == HabitChangedType::RESET && before.penalty())
        Q_EMIT penaltyNoticeRequested(before.penaltyText());
    if (!tryChange("updateHabit", [&] { return m_state->updateHabit(after); }))
        return;
    logHabitEvent(HabitChangedTypeX::logEvent(type));
    const qint64 id = after.id();
    if (HabitChangedTypeX::highlightChangedType(type))
        Q_EMIT highlightRequested(id);
    if (!HabitChangedTypeX::canUndo(type))
        return;
    const QString message =
        HabitChangedTypeX::message(type, catalogueOf(m_l10n)).value_or(QString());
    offerUndo(
        message,
        [this, before, type, id] {
            if (!tryChange("updateHabit", [&] { return m_state->updateHabit(before); }))
                return;
            logHabitEvent(HabitChangedTypeX::logEventUndo(type).value_or(QString()));
            if (HabitChangedTypeX::highlightUndoChangedType(type))
                Q_EMIT highlightRequested(id);
        },
        stillIs(after));
}

namespace {

// What the editor made of `opened` (the habit as it opened), applied to the habit as it is now:
// it may have changed elsewhere while the editor was open (a reminder marked done, the command
// line, an undo), and those changes stay. The editor's own fields are taken over; the period,
// the start and the steps count go through the habit's operations, which clear or cut the
// progress only when the editor changed them.
Habit rebaseEdit(const Habit& opened, const Habit& edited, const Habit& now) {
    if (now == opened)
        return edited;
    Habit result = now.copy({
        .name = edited.name(),
        .motivation = edited.motivation(),
        .penalty = edited.penalty(),
        .gradientIndex = edited.gradientIndex(),
        .reminders = edited.reminders(),
        .letters = edited.letters(),
    });
    // A new period starts the habit today; the editor then put its own start date back.
    if (edited.period() != opened.period())
        result = result.changePeriod(edited.period()).changeStartDate(edited.start());
    else if (edited.start() != opened.start())
        result = result.changeStartDate(edited.start());
    if (edited.stepsCount() != opened.stepsCount())
        result = result.changeStepsCount(edited.stepsCount());
    return result;
}

} // namespace

void HabitsListController::applyEditResult(const Habit& before, const EditHabitResult& edit) {
    if (!edit.habit && !edit.futureHabit)
        return;
    const std::optional<Habit> now = m_state ? m_state->findHabit(before.id()) : std::nullopt;
    // Deleted meanwhile: it stays deleted, and the message that can undo the delete stays too.
    if (!now || now->isDeleted()) {
        LogUtil::d(QStringLiteral("Edit of habit %1: the habit is gone").arg(before.id()));
        return;
    }
    if (edit.habit)
        changeHabit(*now, rebaseEdit(before, *edit.habit, *now), int(HabitChangedType::EDITED));
    else
        planForFuture(*now, *edit.futureHabit);
}

void HabitsListController::edit(const Habit& habit) {
    if (!m_navigation) {
        LogUtil::d(QStringLiteral("Edit of habit %1: no navigation").arg(habit.id()));
        return;
    }
    // A controller gone by the time the editor closes has nothing to apply the answer to.
    m_navigation->pushSaveHabit(SaveHabitArgs::forEdit(habit),
                                [self = QPointer<HabitsListController>(this),
                                 before = habit](const EditHabitResult& result) {
                                    if (self)
                                        self->applyEditResult(before, result);
                                });
}

void HabitsListController::requestDelete(const Habit& habit) {
    Q_EMIT deleteQuestionRequested(DeleteHabitQuestion(habit));
}

void HabitsListController::answerDeleteQuestion(const DeleteHabitQuestion& question,
                                                const QVariant& answer) {
    if (question.habit())
        answerDelete(*question.habit(), answer);
}

void HabitsListController::answerDelete(const Habit& habit, const QVariant& answer) {
    // A dismissed question answers nothing, a neutral button undefined: neither is consent.
    if (answer.metaType() != QMetaType::fromType<bool>() || !answer.toBool())
        return;
    std::optional<TheState::RemovedHabit> place;
    if (!tryChange("removeHabit", [&] {
            place = m_state->removeHabit(habit.id());
            return place.has_value();
        }))
        return;
    logHabitEvent(QStringLiteral("removed"));
    const QString message =
        ru() ? QStringLiteral("Привычка удалена") : QStringLiteral("Habit deleted");
    const qint64 id = habit.id();
    offerUndo(
        message,
        [this, habit, afterId = place->afterId] {
            if (!tryChange("restoreHabit", [&] {
                    m_state->restoreHabit(habit, afterId);
                    return true;
                }))
                return;
            logHabitEvent(QStringLiteral("restored"));
            Q_EMIT highlightRequested(habit.id());
        },
        [id](const TheState& state) { return isRemoved(state, id); },
        QStringLiteral("undo_delete_habit"));
}

void HabitsListController::planForFuture(const Habit& habit, const FutureHabit& futureHabit) {
    std::optional<TheState::RemovedHabit> place;
    if (!tryChange("removeHabit", [&] {
            place = m_state->removeHabit(habit.id());
            return place.has_value();
        }))
        return;
    logHabitEvent(QStringLiteral("planned_for_future"));
    m_state->addFutureHabit(futureHabit);
    const QString message = ru() ? QStringLiteral("Привычка отложена на будущее")
                                 : QStringLiteral("Habit is planned for future");
    const qint64 id = habit.id();
    offerUndo(
        message,
        [this, habit, afterId = place->afterId, futureHabit] {
            // The habit comes back first: were the planned one dropped first and the habit then
            // refused, both would be gone.
            if (!tryChange("restoreHabit", [&] {
                    m_state->restoreHabit(habit, afterId);
                    return true;
                }))
                return;
            m_state->removeFutureHabit(futureHabit.id());
            logHabitEvent(QStringLiteral("undo_planned_for_future"));
            Q_EMIT highlightRequested(habit.id());
        },
        [id, futureHabit](const TheState& state) {
            if (!isRemoved(state, id))
                return false;
            for (const FutureHabit& planned : state.futureHabits())
                if (planned.id() == futureHabit.id())
                    return planned == futureHabit;
            return false;
        },
        QStringLiteral("snackbarHabitPlannedForFuture"));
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

void HabitsListController::reorder(int from, int slot) {
    if (!m_state)
        return;
    const int count = int(m_state->habitsToShow().size());
    const int to = ReorderDrop::target(from, slot);
    // Dropped where it was: nothing moves and nothing is logged.
    if (from == to)
        return;
    // A stale drag (the list changed under it) moves nothing.
    if (from < 0 || from >= count || to < 0 || to >= count) {
        LogUtil::d(QStringLiteral("Habit reorder refused: from %1 to slot %2 of %3")
                       .arg(from)
                       .arg(slot)
                       .arg(count));
        return;
    }
    if (tryChange("reorderHabit", [&] {
            m_state->reorderHabit(from, to);
            return true;
        }))
        logHabitEvent(QStringLiteral("reordered"));
}

void HabitsListController::moveHabit(qint64 habitId, int step) {
    if (!m_state || step == 0)
        return;
    const QList<Habit>& habits = m_state->habitsToShow();
    int from = -1;
    for (int i = 0; i < habits.size(); ++i)
        if (habits.at(i).id() == habitId) {
            from = i;
            break;
        }
    if (from < 0)
        return;
    const auto shown = [&](int i) { return !habits.at(i).archived() && !habits.at(i).isDeleted(); };
    int neighbour = from + (step < 0 ? -1 : 1);
    while (neighbour >= 0 && neighbour < habits.size() && !shown(neighbour))
        neighbour += step < 0 ? -1 : 1;
    if (neighbour < 0 || neighbour >= habits.size())
        return;
    // Up: into the neighbour's slot; down: into the slot after it.
    reorder(from, step < 0 ? neighbour : neighbour + 1);
}
