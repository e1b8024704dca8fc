/*
 * Offers the habits of a TheState to QML as rows. Each change of the state leads to refresh, which
 * takes a new ordered copy and new name sizes, then either announces changed data or resets the
 * model. Data is answered from that copy, so it stays consistent with the announced rows until the
 * next refresh. Without a state the list is empty.
 */
#include "statisticlist.h"

#include "appcontext.h"
#include "entity/gradients.h"
#include "stripgeometry.h"

StatisticList::StatisticList(QObject* parent)
    : QAbstractListModel(parent) {}

void StatisticList::componentComplete() {
    // A state given through setState before completion is kept; the context is only asked when
    // there is none.
    if (m_state)
        return;
    if (AppContext* context = AppContext::of(this))
        setState(context->state());
}

void StatisticList::setState(TheState* state) {
    // Without this a replaced state would go on triggering refresh, and setting the same state
    // twice would refresh twice per change.
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &TheState::changed, this, &StatisticList::refresh);
    refresh();
}

// Two passes keep the stored order within each group: A, B (archived), C becomes A, C, B.
QList<Habit> StatisticList::entriesOf(const QList<Habit>& habits) {
    QList<Habit> entries;
    entries.reserve(habits.size());
    for (const Habit& habit : habits)
        if (!habit.archived())
            entries.append(habit);
    for (const Habit& habit : habits)
        if (habit.archived())
            entries.append(habit);
    return entries;
}

void StatisticList::refresh() {
    QList<Habit> next = m_state ? entriesOf(m_state->habitsToShow()) : QList<Habit>();
    m_sizes = m_state ? HabitSizes::lerp(m_state->habitsDensityFraction()) : HabitSizes();
    // Ids are compared place by place, so a renamed habit counts as the same entry, while a
    // reordering with the same members does not.
    const auto sameIds = [&] {
        if (next.size() != m_habits.size())
            return false;
        for (qsizetype i = 0; i < next.size(); ++i)
            if (next[i].id() != m_habits[i].id())
                return false;
        return true;
    }();
    if (sameIds) {
        // The same entries in the same places: each view keeps its row and only redraws.
        m_habits = std::move(next);
        // An empty list has no last row to name, so nothing is emitted for it.
        if (!m_habits.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_habits.size()) - 1));
        return;
    }
    beginResetModel();
    m_habits = std::move(next);
    endResetModel();
    // Emitted after every reset, even when a reordering leaves the number unchanged.
    Q_EMIT countChanged();
}

int StatisticList::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant StatisticList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_habits.size())
        return {};
    const Habit& habit = m_habits[index.row()];
    switch (role) {
    case HabitRole:
        return QVariant::fromValue(habit);
    case NameRole:
        return habit.name();
    case NameColorRole:
        return QColor::fromRgba(::startColor(habit.gradientIndex()));
    case NameSizeRole:
        return m_sizes.nameSize(habit.name());
    case PercentTextRole:
        return StripGeometry::percentText(habit.openFraction());
    default:
        return {};
    }
}

QHash<int, QByteArray> StatisticList::roleNames() const {
    return {{HabitRole, "habit"},
            {NameRole, "name"},
            {NameColorRole, "nameColor"},
            {NameSizeRole, "nameSize"},
            {PercentTextRole, "percentText"}};
}
