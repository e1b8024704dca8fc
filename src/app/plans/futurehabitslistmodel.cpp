/*
 * Mirrors the state's planned habits as rows, each holding a plan and its previous version, so
 * that a view can animate the difference. A change announced by the state goes through sync, which
 * compares the new rows with the old ones and reports only the roles that differ; a new or
 * destroyed state goes through resetRows, which replaces everything. Both build their rows with
 * rowsOfState and finish with emitSummaryChanges, for which they note the row count and hasPlans
 * before touching m_rows.
 */
#include "futurehabitslistmodel.h"

#include <QSet>
#include <algorithm>

FutureHabitsListModel::FutureHabitsListModel(QObject* parent)
    : SnapshotListModel(parent) {}

void FutureHabitsListModel::setState(TheState* state) {
    if (m_state == state)
        return;
    // Drops both connections made below, so a former state can no longer refresh or empty these
    // rows.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state) {
        connect(m_state, &TheState::changed, this, &FutureHabitsListModel::sync);
        // Qt clears a QPointer before destroyed is emitted, so rowsOfState sees no state here and
        // the rows become empty.
        connect(m_state, &QObject::destroyed, this, [this] { resetRows(); });
    }
    resetRows();
    Q_EMIT stateChanged();
}

bool FutureHabitsListModel::hasPlans() const {
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [](const Row& row) { return !row.plan.isDeleted(); });
}

int FutureHabitsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FutureHabitsListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case FutureHabitRole:
        return QVariant::fromValue(row.plan);
    case PlanIdRole:
        return row.id;
    case NameRole:
        return row.plan.name();
    case IsDeletedRole:
        return row.plan.isDeleted();
    case ShownBeforeRole:
        // A plan without a previous version has just been added and gives false, as does one whose
        // previous version was already deleted.
        return row.prevPlan && !row.prevPlan->isDeleted();
    default:
        return {};
    }
}

QHash<int, QByteArray> FutureHabitsListModel::roleNames() const {
    return {
        {FutureHabitRole, "futureHabit"}, {PlanIdRole, "planId"},           {NameRole, "name"},
        {IsDeletedRole, "isDeleted"},     {ShownBeforeRole, "shownBefore"},
    };
}

int FutureHabitsListModel::rowOf(qint64 planId) const {
    return rowOfId(m_rows, planId);
}

void FutureHabitsListModel::clearPrevFutureHabits() {
    if (!m_state)
        return;
    m_state->clearPrevFutureHabits();
    // Also when the state had nothing to announce: the previous versions go from the rows.
    sync();
}

QList<FutureHabitsListModel::Row> FutureHabitsListModel::rowsOfState() const {
    QList<Row> rows;
    if (!m_state)
        return rows;
    QSet<qint64> seen;
    // The rows keep the state's order, and of several plans with one id the first is taken.
    for (const FutureHabit& plan : m_state->futureHabits()) {
        // One row per id, or the rows could not be told apart.
        if (seen.contains(plan.id()))
            continue;
        seen.insert(plan.id());
        rows.append(Row{plan.id(), plan, m_state->getPrevFutureHabit(plan.id())});
    }
    return rows;
}

void FutureHabitsListModel::resetRows() {
    const int countBefore = int(m_rows.size());
    const bool hasPlansBefore = hasPlans();
    beginResetModel();
    m_rows = rowsOfState();
    endResetModel();
    emitSummaryChanges(countBefore, hasPlansBefore);
}

void FutureHabitsListModel::sync() {
    const int countBefore = int(m_rows.size());
    const bool hasPlansBefore = hasPlans();
    // The closure names the changed roles of a row found in both lists. PlanIdRole is absent,
    // because the id is what tells rows apart. The previous version is visible only through
    // ShownBeforeRole, so its other differences are not reported.
    applySnapshot(m_rows, rowsOfState(), [](const Row& before, const Row& after) {
        QList<int> roles;
        if (before.plan != after.plan)
            roles.append(FutureHabitRole);
        if (before.plan.name() != after.plan.name())
            roles.append(NameRole);
        if (before.plan.isDeleted() != after.plan.isDeleted())
            roles.append(IsDeletedRole);
        const auto shown = [](const Row& row) {
            return row.prevPlan && !row.prevPlan->isDeleted();
        };
        if (shown(before) != shown(after))
            roles.append(ShownBeforeRole);
        return roles;
    });
    emitSummaryChanges(countBefore, hasPlansBefore);
}

// Runs after the rows are in place, so a handler reads the new values. The two signals are
// independent: when the only plan is marked deleted but keeps its row, the count stays 1 while
// hasPlans turns false.
void FutureHabitsListModel::emitSummaryChanges(int countBefore, bool hasPlansBefore) {
    if (countBefore != m_rows.size())
        Q_EMIT countChanged();
    if (hasPlansBefore != hasPlans())
        Q_EMIT hasPlansChanged();
}
