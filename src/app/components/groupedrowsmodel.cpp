/*
 * Presents a source model's rows as groups and keeps only the group count itself; entries are read
 * from the source whenever data is asked. Source signals end in follow, which compares the
 * source's current row count with m_groups, adds or removes groups at the tail and reports the
 * shifted ones as changed. A new source or column count resets the model instead, since every
 * group may then hold other entries.
 */
#include "groupedrowsmodel.h"

#include <QVariantMap>

GroupedRowsModel::GroupedRowsModel(QObject* parent)
    : QAbstractListModel(parent) {}

void GroupedRowsModel::setSource(QAbstractItemModel* source) {
    if (m_source == source)
        return;
    // Without this, a replaced source that lives on would keep driving follow with its own row
    // numbers.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    beginResetModel();
    m_source = source;
    m_groups = groupsFor(m_source ? m_source->rowCount() : 0);
    endResetModel();
    if (m_source) {
        connect(m_source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int) { follow(groupOf(first)); });
        connect(m_source, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int) { follow(groupOf(first)); });
        connect(m_source, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int first, int, const QModelIndex&, int to) {
                    // A move shifts the entries between both places, so the lower of the two rows
                    // tells where the first changed group lies. The group count stays as it was.
                    follow(groupOf(qMin(first, to)));
                });
        connect(m_source, &QAbstractItemModel::modelReset, this, [this] { follow(0); });
        connect(m_source, &QAbstractItemModel::layoutChanged, this, [this] { follow(0); });
        connect(m_source, &QAbstractItemModel::dataChanged, this,
                &GroupedRowsModel::onSourceDataChanged);
        // By the time destroyed is emitted, the QPointer m_source is already null, so the groups
        // are dropped without asking the source for anything.
        connect(m_source, &QObject::destroyed, this, [this] {
            beginResetModel();
            m_groups = 0;
            endResetModel();
            Q_EMIT countChanged();
        });
    }
    Q_EMIT sourceChanged();
    Q_EMIT countChanged();
}

void GroupedRowsModel::setColumns(int columns) {
    // At least one column, because groupsFor and groupOf divide by m_columns.
    columns = qMax(1, columns);
    if (m_columns == columns)
        return;
    beginResetModel();
    m_columns = columns;
    m_groups = groupsFor(m_source ? m_source->rowCount() : 0);
    endResetModel();
    Q_EMIT columnsChanged();
    Q_EMIT countChanged();
}

int GroupedRowsModel::groupsFor(int sourceRows) const {
    // Rounds up so that a partly filled last group counts: 7 rows in 3 columns give (7 + 2) / 3 =
    // 3 groups.
    return sourceRows <= 0 ? 0 : (sourceRows + m_columns - 1) / m_columns;
}

int GroupedRowsModel::groupOf(int sourceRow) const {
    if (sourceRow < 0)
        return -1;
    return sourceRow / m_columns;
}

void GroupedRowsModel::follow(int firstGroup) {
    const int groups = groupsFor(m_source ? m_source->rowCount() : 0);
    // Kept aside because m_groups is overwritten below, while the range to report and the count
    // signal both need the old number.
    const int before = m_groups;
    if (groups > m_groups) {
        beginInsertRows(QModelIndex(), m_groups, groups - 1);
        m_groups = groups;
        endInsertRows();
    } else if (groups < m_groups) {
        beginRemoveRows(QModelIndex(), groups, m_groups - 1);
        m_groups = groups;
        endRemoveRows();
    }
    // The groups that were there before and are still there show other entries now.
    const int last = qMin(before, groups) - 1;
    firstGroup = qMax(0, firstGroup);
    // With 3 columns, inserting at row 4 of 7 rows keeps 3 groups and reports groups 1 to 2.
    // Removing row 6 of 7 drops group 2, and as firstGroup 2 is then past last 1, nothing is
    // reported.
    if (firstGroup <= last)
        Q_EMIT dataChanged(index(firstGroup), index(last), {EntriesRole});
    if (before != groups)
        Q_EMIT countChanged();
}

void GroupedRowsModel::onSourceDataChanged(const QModelIndex& topLeft,
                                           const QModelIndex& bottomRight) {
    if (!topLeft.isValid() || !bottomRight.isValid() || m_groups == 0)
        return;
    // Clamped to the groups already announced to views, so the signal never carries an invalid
    // index.
    const int first = qBound(0, groupOf(topLeft.row()), m_groups - 1);
    const int last = qBound(0, groupOf(bottomRight.row()), m_groups - 1);
    Q_EMIT dataChanged(index(first), index(last), {EntriesRole});
}

int GroupedRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_groups;
}

QVariant GroupedRowsModel::data(const QModelIndex& index, int role) const {
    if (!m_source || !index.isValid() || index.row() >= m_groups)
        return {};
    if (role != EntriesRole)
        return {};
    const int first = index.row() * m_columns;
    const int rows = m_source->rowCount();
    const QHash<int, QByteArray> names = m_source->roleNames();
    QVariantList entries;
    // The last group stops at the source's end and may be short: with 7 rows and 3 columns, group
    // 2 holds row 6 alone.
    for (int row = first; row < qMin(rows, first + m_columns); ++row) {
        const QModelIndex sourceIndex = m_source->index(row, 0);
        QVariantMap entry;
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            entry.insert(QString::fromUtf8(it.value()), m_source->data(sourceIndex, it.key()));
        entries.append(entry);
    }
    return entries;
}

QHash<int, QByteArray> GroupedRowsModel::roleNames() const {
    return {{EntriesRole, "entries"}};
}
