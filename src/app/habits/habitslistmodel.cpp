#include "habitslistmodel.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

QList<qint64> reminderIds(const Habit& habit) {
    QList<qint64> ids;
    ids.reserve(habit.reminders().size());
    for (const HabitReminder& reminder : habit.reminders())
        ids.append(reminder.id());
    return ids;
}

// Habit equality leaves out what no card shows (the finish date, reminder ids); a row must still
// hand out the record as stored, or an edit started from the card would bring back stale ids.
bool identical(const Habit& a, const Habit& b) {
    return a == b && a.finish() == b.finish() && reminderIds(a) == reminderIds(b);
}

bool identical(const std::optional<Habit>& a, const std::optional<Habit>& b) {
    if (a.has_value() != b.has_value())
        return false;
    return !a || identical(*a, *b);
}

} // namespace

HabitsListModel::HabitsListModel(QObject* parent)
    : SnapshotListModel(parent) {}

void HabitsListModel::setState(TheState* state) {
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        connect(m_state, &TheState::changed, this, &HabitsListModel::sync);
        connect(m_state, &QObject::destroyed, this, [this] { resetRows(); });
    }
    resetRows();
    Q_EMIT stateChanged();
}

void HabitsListModel::setFilter(Filter filter) {
    if (m_filter == filter)
        return;
    // What the old rows had to show is measured with the old filter.
    const int countBefore = int(m_rows.size());
    const bool hasHabitsBefore = hasHabits();
    m_filter = filter;
    // Another list altogether: nothing on screen could animate from the old one.
    beginResetModel();
    m_rows = rowsOfState();
    endResetModel();
    emitSummaryChanges(countBefore, hasHabitsBefore);
    Q_EMIT filterChanged();
}

bool HabitsListModel::accepts(const Habit& habit) const {
    switch (m_filter) {
    case Archived:
        return habit.archived();
    case All:
        return true;
    case Active:
        break;
    }
    return !habit.archived();
}

bool HabitsListModel::hasHabits() const {
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [this](const Row& row) {
        // Every habit has a row in the full list; what it has to show is an active one.
        return !row.habit.isDeleted() &&
               (m_filter == All ? !row.habit.archived() : accepts(row.habit));
    });
}

int HabitsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HabitsListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case HabitRole:
        return QVariant::fromValue(row.habit);
    case PrevHabitRole:
        return row.prevHabit ? QVariant::fromValue(*row.prevHabit) : QVariant();
    case HabitIdRole:
        return row.id;
    case ExpandedRole:
        return row.expanded;
    case ShowAllDatesRole:
        return row.showAllDates;
    default:
        return {};
    }
}

QHash<int, QByteArray> HabitsListModel::roleNames() const {
    return {
        {HabitRole, "habit"},       {PrevHabitRole, "prevHabit"},       {HabitIdRole, "habitId"},
        {ExpandedRole, "expanded"}, {ShowAllDatesRole, "showAllDates"},
    };
}

int HabitsListModel::rowOf(qint64 habitId) const {
    return rowOfId(m_rows, habitId);
}

void HabitsListModel::clearPrevHabits() {
    if (!m_state)
        return;
    m_state->clearPrevHabits();
    sync();
}

QList<HabitsListModel::Row> HabitsListModel::rowsOfState() const {
    QList<Row> rows;
    if (!m_state)
        return rows;
    QHash<qint64, const Habit*> previous;
    for (const Habit& habit : m_state->prevHabits())
        previous.insert(habit.id(), &habit);
    QSet<qint64> seen;
    for (const Habit& habit : m_state->habitsToShow()) {
        // One row per id, or the rows could not be told apart.
        if (seen.contains(habit.id()))
            continue;
        seen.insert(habit.id());
        const Habit* prev = previous.value(habit.id(), nullptr);
        // A habit that neither passes now nor passed before has nothing to show, not even a
        // transition.
        if (!accepts(habit) && !(prev && accepts(*prev)))
            continue;
        rows.append(Row{habit.id(), habit, prev ? std::optional<Habit>(*prev) : std::nullopt,
                        m_state->expandedHabitIds().contains(habit.id()),
                        m_state->showAllDatesHabitIds().contains(habit.id())});
    }
    return rows;
}

void HabitsListModel::resetRows() {
    const int countBefore = int(m_rows.size());
    const bool hasHabitsBefore = hasHabits();
    beginResetModel();
    m_rows = rowsOfState();
    endResetModel();
    emitSummaryChanges(countBefore, hasHabitsBefore);
}

void HabitsListModel::sync() {
    const int countBefore = int(m_rows.size());
    const bool hasHabitsBefore = hasHabits();
    applySnapshot(m_rows, rowsOfState(), [](const Row& before, const Row& after) {
        QList<int> roles;
        if (!identical(before.habit, after.habit))
            roles.append(HabitRole);
        if (!identical(before.prevHabit, after.prevHabit))
            roles.append(PrevHabitRole);
        if (before.expanded != after.expanded)
            roles.append(ExpandedRole);
        if (before.showAllDates != after.showAllDates)
            roles.append(ShowAllDatesRole);
        return roles;
    });
    emitSummaryChanges(countBefore, hasHabitsBefore);
}

void HabitsListModel::emitSummaryChanges(int countBefore, bool hasHabitsBefore) {
    if (countBefore != m_rows.size())
        Q_EMIT countChanged();
    if (hasHabitsBefore != hasHabits())
        Q_EMIT hasHabitsChanged();
}
