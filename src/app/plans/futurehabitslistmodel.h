#pragma once

#include "components/snapshotlistmodel.h"
#include "domain/thestate.h"
#include "entity/futurehabit.h"

#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

// The planned habits as rows that follow TheState's snapshots: a row keeps its delegate across
// every change and knows whether the plan showed before it, so a plan grows in, shrinks away and
// moves rather than the whole list being rebuilt. Deleted plans keep their rows until the list
// animation that shrinks them is over (clearPrevFutureHabits).
class FutureHabitsListModel : public SnapshotListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TheState* state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Whether some plan is not deleted: the list shows its empty state otherwise.
    Q_PROPERTY(bool hasPlans READ hasPlans NOTIFY hasPlansChanged)

public:
    enum Role {
        FutureHabitRole = Qt::UserRole + 1,
        PlanIdRole,
        NameRole,
        IsDeletedRole,
        // Whether the row showed before the last change: the previous version is there and not
        // deleted.
        ShownBeforeRole,
    };
    Q_ENUM(Role)

    explicit FutureHabitsListModel(QObject* parent = nullptr);

    TheState* state() const { return m_state; }
    void setState(TheState* state);
    bool hasPlans() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The row showing the plan, or -1.
    Q_INVOKABLE int rowOf(qint64 planId) const;
    // Drops the previous versions and the deleted plans once the animation showing them is over.
    Q_INVOKABLE void clearPrevFutureHabits();

Q_SIGNALS:
    void stateChanged();
    void countChanged();
    void hasPlansChanged();

private:
    struct Row {
        qint64 id = 0;
        FutureHabit plan;
        std::optional<FutureHabit> prevPlan;
    };

    QList<Row> rowsOfState() const;
    void sync();
    void resetRows();
    void emitSummaryChanges(int countBefore, bool hasPlansBefore);

    QPointer<TheState> m_state;
    QList<Row> m_rows;
};
