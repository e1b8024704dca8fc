#pragma once

#include "card/habitsizes.h"
#include "domain/thestate.h"
#include "entity/habit.h"

#include <QAbstractListModel>
#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

// The statistics entries: every habit to show, the active ones first and then the archived ones,
// each group in stored order, with what an entry shows beside its strip.
class StatisticList : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        HabitRole = Qt::UserRole + 1,
        NameRole,
        NameColorRole,
        NameSizeRole,
        PercentTextRole,
    };

    explicit StatisticList(QObject* parent = nullptr);
    // Follows `state` from now on.
    void setState(TheState* state);

    void classBegin() override {}
    // A list made by QML follows its engine's state.
    void componentComplete() override;

    // Active habits first, then archived ones, each in the order given.
    static QList<Habit> entriesOf(const QList<Habit>& habits);

    int count() const { return int(m_habits.size()); }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the state again; a new calendar day changes what the same habits show.
    Q_INVOKABLE void refresh();

Q_SIGNALS:
    void countChanged();

private:
    QPointer<TheState> m_state;
    QList<Habit> m_habits;
    // The card sizes at the state's density, for the names.
    HabitSizes m_sizes;
};
