#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

// A list model's rows in groups of `columns`, one group per row, for a list that lays its
// entries out in columns. A group's "entries" hold one map per entry with the source's roles by
// name. Groups are added and removed only at the end, so the delegates of the groups that stay
// (and the view's scroll position) survive every change of the source.
class GroupedRowsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { EntriesRole = Qt::UserRole + 1 };

    explicit GroupedRowsModel(QObject* parent = nullptr);

    QAbstractItemModel* source() const { return m_source; }
    void setSource(QAbstractItemModel* source);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The group that holds the source's row, or -1.
    Q_INVOKABLE int groupOf(int sourceRow) const;

Q_SIGNALS:
    void sourceChanged();
    void columnsChanged();
    void countChanged();

private:
    int groupsFor(int sourceRows) const;
    // Brings the number of groups to the source's and reports the groups from `firstGroup` on
    // as changed.
    void follow(int firstGroup);
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QPointer<QAbstractItemModel> m_source;
    int m_columns = 1;
    int m_groups = 0;
};
