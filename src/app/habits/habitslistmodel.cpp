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

// Positions (in `ranks`) of one longest strictly increasing subsequence.
QSet<int> longestIncreasing(const QList<int>& ranks) {
    // tails[k]: index of the smallest tail of an increasing run of length k + 1.
    QList<int> tails;
    QList<int> previous(ranks.size(), -1);
    for (int i = 0; i < ranks.size(); ++i) {
        const auto it = std::lower_bound(tails.begin(), tails.end(), ranks.at(i),
                                         [&ranks](int index, int rank) {
                                             return ranks.at(index) < rank;
                                         });
        const int length = int(it - tails.begin());
        if (length > 0)
            previous[i] = tails.at(length - 1);
        if (it == tails.end())
            tails.append(i);
        else
            *it = i;
    }
    QSet<int> result;
    for (int i = tails.isEmpty() ? -1 : tails.last(); i >= 0; i = previous.at(i))
        result.insert(i);
    return result;
}

} // namespace

HabitsListModel::HabitsListModel(QObject* parent)
    : QAbstractListModel(parent) {}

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
    m_filter = filter;
    // Another list altogether: nothing on screen could animate from the old one.
    resetRows();
    Q_EMIT filterChanged();
}

bool HabitsListModel::accepts(const Habit& habit) const {
    return m_filter == Archived ? habit.archived() : !habit.archived();
}

bool HabitsListModel::hasHabits() const {
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [this](const Row& row) {
        return !row.habit.isDeleted() && accepts(row.habit);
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
        {HabitRole, "habit"},
        {PrevHabitRole, "prevHabit"},
        {HabitIdRole, "habitId"},
        {ExpandedRole, "expanded"},
        {ShowAllDatesRole, "showAllDates"},
    };
}

int HabitsListModel::rowOf(qint64 habitId) const {
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows.at(i).id == habitId)
            return i;
    return -1;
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
    const QList<Row> next = rowsOfState();
    applyRemovals(next);
    applyMoves(next);
    applyInsertions(next);
    applyDataChanges(next);
    emitSummaryChanges(countBefore, hasHabitsBefore);
}

void HabitsListModel::applyRemovals(const QList<Row>& next) {
    QSet<qint64> kept;
    for (const Row& row : next)
        kept.insert(row.id);
    // From the bottom, so that the rows still to look at keep their numbers.
    for (int last = int(m_rows.size()) - 1; last >= 0; --last) {
        if (kept.contains(m_rows.at(last).id))
            continue;
        int first = last;
        while (first > 0 && !kept.contains(m_rows.at(first - 1).id))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }
}

void HabitsListModel::applyMoves(const QList<Row>& next) {
    QHash<qint64, int> rank;
    QList<qint64> target;
    {
        QSet<qint64> present;
        for (const Row& row : m_rows)
            present.insert(row.id);
        for (const Row& row : next)
            if (present.contains(row.id)) {
                rank.insert(row.id, int(target.size()));
                target.append(row.id);
            }
    }
    QList<int> ranks;
    ranks.reserve(m_rows.size());
    for (const Row& row : m_rows)
        ranks.append(rank.value(row.id));
    // The rows of a longest run already in order stay; each other row moves once, to just after
    // the row that precedes it in the new order.
    QSet<qint64> staying;
    for (int position : longestIncreasing(ranks))
        staying.insert(m_rows.at(position).id);
    for (int k = 0; k < target.size(); ++k) {
        const qint64 id = target.at(k);
        if (staying.contains(id))
            continue;
        const int from = rowOf(id);
        const int to = k == 0 ? 0 : rowOf(target.at(k - 1)) + 1;
        if (from == to)
            continue;
        beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
        m_rows.move(from, to > from ? to - 1 : to);
        endMoveRows();
    }
}

void HabitsListModel::applyInsertions(const QList<Row>& next) {
    QSet<qint64> present;
    for (const Row& row : m_rows)
        present.insert(row.id);
    // The rows that stay are in their new order now, so each new run goes to its final place.
    for (int first = 0; first < next.size(); ++first) {
        if (present.contains(next.at(first).id))
            continue;
        int last = first;
        while (last + 1 < next.size() && !present.contains(next.at(last + 1).id))
            ++last;
        beginInsertRows(QModelIndex(), first, last);
        for (int i = first; i <= last; ++i)
            m_rows.insert(i, next.at(i));
        endInsertRows();
        first = last;
    }
}

void HabitsListModel::applyDataChanges(const QList<Row>& next) {
    auto changedRoles = [](const Row& before, const Row& after) {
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
    };
    // One signal per run of neighbouring rows that changed in the same roles.
    int runStart = -1;
    QList<int> runRoles;
    auto flush = [&](int end) {
        if (runStart >= 0)
            Q_EMIT dataChanged(index(runStart), index(end - 1), runRoles);
        runStart = -1;
    };
    for (int i = 0; i < next.size(); ++i) {
        const QList<int> roles = changedRoles(m_rows.at(i), next.at(i));
        m_rows[i] = next.at(i);
        if (roles.isEmpty() || roles != runRoles)
            flush(i);
        if (!roles.isEmpty() && runStart < 0) {
            runStart = i;
            runRoles = roles;
        }
    }
    flush(int(next.size()));
}

void HabitsListModel::emitSummaryChanges(int countBefore, bool hasHabitsBefore) {
    if (countBefore != m_rows.size())
        Q_EMIT countChanged();
    if (hasHabitsBefore != hasHabits())
        Q_EMIT hasHabitsChanged();
}
