#pragma once

#include "components/snapshotlistmodel.h"
#include "domain/thestate.h"
#include "entity/habit.h"

#include <QList>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// The habits of one list (active, archived, or all of them in stored order) as rows that follow
// TheState's snapshots, so the card of a habit survives every change and animates from the
// habit's previous version.
class HabitsListModel : public SnapshotListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TheState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Whether some habit is shown to stay, as opposed to one that is only shrinking away; for the
    // full list, whether some active habit is.
    Q_PROPERTY(bool hasHabits READ hasHabits NOTIFY hasHabitsChanged)

public:
    // All: every stored habit, archived and deleted ones included, so that a row's number is the
    // habit's stored position (what the sorting screen hands back).
    enum Filter { Active, Archived, All };
    Q_ENUM(Filter)

    enum Role {
        HabitRole = Qt::UserRole + 1,
        // The habit before the last change, or null.
        PrevHabitRole,
        HabitIdRole,
        ExpandedRole,
        ShowAllDatesRole,
    };
    Q_ENUM(Role)

    explicit HabitsListModel(QObject* parent = nullptr);

    TheState* state() const { return m_state; }
    void setState(TheState* state);
    Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    bool hasHabits() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether a habit belongs in this list.
    Q_INVOKABLE bool accepts(const Habit& habit) const;
    // The row showing the habit, or -1.
    Q_INVOKABLE int rowOf(qint64 habitId) const;
    // Drops the previous versions and the deleted habits once the animations that show them are
    // over. The rows follow at once, also when the state has nothing to announce: a habit that
    // was archived out of the active list only leaves it here.
    Q_INVOKABLE void clearPrevHabits();

Q_SIGNALS:
    void stateChanged();
    void filterChanged();
    void countChanged();
    void hasHabitsChanged();

private:
    struct Row {
        qint64 id = 0;
        Habit habit;
        std::optional<Habit> prevHabit;
        bool expanded = false;
        bool showAllDates = false;
    };

    QList<Row> rowsOfState() const;
    // Brings m_rows to the state's snapshot with fine-grained signals.
    void sync();
    void resetRows();
    void emitSummaryChanges(int countBefore, bool hasHabitsBefore);

    QPointer<TheState> m_state;
    Filter m_filter = Active;
    QList<Row> m_rows;
};
