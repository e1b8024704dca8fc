#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>

// Positions (in `ranks`) of one longest strictly increasing run, not necessarily contiguous.
QSet<int> longestIncreasingRun(const QList<int>& ranks);

// A list model whose rows follow snapshots of a list of records. Each new snapshot is applied as
// the smallest set of row removals, moves and insertions, then data changes, so the delegate of a
// record survives every change and can animate from the record's previous version; a reset would
// throw the running animations away.
class SnapshotListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

protected:
    // Brings `rows` to `next`. A Row has a member `qint64 id`, unique within a snapshot;
    // `changedRoles(before, after)` answers the roles in which a kept row changed.
    template <typename Row, typename ChangedRoles>
    void applySnapshot(QList<Row>& rows, const QList<Row>& next, ChangedRoles changedRoles) {
        removeMissing(rows, next);
        moveKept(rows, next);
        insertNew(rows, next);
        changeData(rows, next, changedRoles);
    }

    template <typename Row> static int rowOfId(const QList<Row>& rows, qint64 id) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows.at(i).id == id)
                return i;
        return -1;
    }

private:
    template <typename Row> static QSet<qint64> idsOf(const QList<Row>& rows) {
        QSet<qint64> ids;
        ids.reserve(rows.size());
        for (const Row& row : rows)
            ids.insert(row.id);
        return ids;
    }

    template <typename Row> void removeMissing(QList<Row>& rows, const QList<Row>& next) {
        const QSet<qint64> kept = idsOf(next);
        // From the bottom, so that the rows still to look at keep their numbers.
        for (int last = int(rows.size()) - 1; last >= 0; --last) {
            if (kept.contains(rows.at(last).id))
                continue;
            int first = last;
            while (first > 0 && !kept.contains(rows.at(first - 1).id))
                --first;
            beginRemoveRows(QModelIndex(), first, last);
            rows.remove(first, last - first + 1);
            endRemoveRows();
            last = first;
        }
    }

    template <typename Row> void moveKept(QList<Row>& rows, const QList<Row>& next) {
        QHash<qint64, int> rank;
        QList<qint64> target;
        const QSet<qint64> present = idsOf(rows);
        for (const Row& row : next)
            if (present.contains(row.id)) {
                rank.insert(row.id, int(target.size()));
                target.append(row.id);
            }
        QList<int> ranks;
        ranks.reserve(rows.size());
        for (const Row& row : rows)
            ranks.append(rank.value(row.id));
        // The rows of a longest run already in order stay; each other row moves once, to just
        // after the row that precedes it in the new order.
        QSet<qint64> staying;
        for (int position : longestIncreasingRun(ranks))
            staying.insert(rows.at(position).id);
        for (int k = 0; k < target.size(); ++k) {
            const qint64 id = target.at(k);
            if (staying.contains(id))
                continue;
            const int from = rowOfId(rows, id);
            const int to = k == 0 ? 0 : rowOfId(rows, target.at(k - 1)) + 1;
            if (from == to)
                continue;
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), to);
            rows.move(from, to > from ? to - 1 : to);
            endMoveRows();
        }
    }

    template <typename Row> void insertNew(QList<Row>& rows, const QList<Row>& next) {
        const QSet<qint64> present = idsOf(rows);
        // The rows that stay are in their new order now, so each new run goes to its final place.
        for (int first = 0; first < next.size(); ++first) {
            if (present.contains(next.at(first).id))
                continue;
            int last = first;
            while (last + 1 < next.size() && !present.contains(next.at(last + 1).id))
                ++last;
            beginInsertRows(QModelIndex(), first, last);
            for (int i = first; i <= last; ++i)
                rows.insert(i, next.at(i));
            endInsertRows();
            first = last;
        }
    }

    template <typename Row, typename ChangedRoles>
    void changeData(QList<Row>& rows, const QList<Row>& next, ChangedRoles changedRoles) {
        // One signal per run of neighbouring rows that changed in the same roles.
        int runStart = -1;
        QList<int> runRoles;
        auto flush = [&](int end) {
            if (runStart >= 0)
                Q_EMIT dataChanged(index(runStart), index(end - 1), runRoles);
            runStart = -1;
        };
        for (int i = 0; i < next.size(); ++i) {
            const QList<int> roles = changedRoles(rows.at(i), next.at(i));
            rows[i] = next.at(i);
            if (roles.isEmpty() || roles != runRoles)
                flush(i);
            if (!roles.isEmpty() && runStart < 0) {
                runStart = i;
                runRoles = roles;
            }
        }
        flush(int(next.size()));
    }
};
