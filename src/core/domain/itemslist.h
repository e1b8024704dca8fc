#pragma once

#include "startup/logutil.h"

#include <QList>
#include <exception>
#include <functional>
#include <optional>

// An ordered list of records kept as immutable snapshots. Each change installs a new snapshot,
// keeps the one before it for animations, and tells the owner. Deletion is soft: a removed
// record stays, marked deleted, until the owner clears it, so it can still be undone.
// T has id(), isDeleted() and makeDeleted().
template <typename T> class ItemsList {
public:
    using ChangeCallback = std::function<void(const QList<T>& items)>;

    explicit ItemsList(ChangeCallback onItemsChanged) : m_onItemsChanged(std::move(onItemsChanged)) {}

    // Both snapshots become `items`; the owner is not told.
    void resetItems(const QList<T>& items) {
        m_items = items;
        m_prevItems = items;
    }

    // New records go to the top.
    void addItem(const T& item) {
        QList<T> next;
        next.reserve(m_items.size() + 1);
        next.append(item);
        next.append(m_items);
        updateQuietly(std::move(next));
    }

    // Replaces the first record with the item's id in place, the one findItem answers: ids are
    // made unique when a list is read, and should two records still share one, an update of
    // one must not overwrite the other. The change happens (and the owner is told) even when no
    // record has that id. Errors of the owner's callback reach the caller.
    void updateItem(const T& item) {
        QList<T> next = m_items;
        const qsizetype index = indexOf(next, item.id());
        if (index >= 0)
            next[index] = item;
        update(std::move(next));
    }

    // Marks the first record with `id` deleted. Answers the id of the record before it, for a
    // later restoreItem; none when it was the first one or when there is no such record.
    std::optional<qint64> removeItem(qint64 id) {
        const qsizetype index = indexOf(m_items, id);
        if (index < 0)
            return std::nullopt;
        const std::optional<qint64> afterId =
            index > 0 ? std::optional<qint64>(m_items.at(index - 1).id()) : std::nullopt;
        QList<T> next = m_items;
        next[index] = next.at(index).makeDeleted();
        updateQuietly(std::move(next));
        return afterId;
    }

    // Puts a record back: in place of its deleted copy when that is still there, else after the
    // record with `afterId`, else at the top.
    void restoreItem(const T& item, std::optional<qint64> afterId) {
        QList<T> next = m_items;
        const qsizetype present = indexOf(next, item.id());
        if (present >= 0) {
            next[present] = item;
        } else {
            const qsizetype after = afterId ? indexOf(next, *afterId) : -1;
            next.insert(after >= 0 ? after + 1 : 0, item);
        }
        updateQuietly(std::move(next));
    }

    // Positions count deleted records too; `to` is a position in the list without the moved one.
    // Positions outside the list (a stale drag from the screen) are refused and logged.
    void reorderItem(int from, int to) {
        const qsizetype size = m_items.size();
        if (from < 0 || from >= size || to < 0 || to >= size) {
            LogUtil::d(
                QStringLiteral("ItemsList.reorderItem refused: from %1 to %2 in a list of %3")
                    .arg(QString::number(from), QString::number(to), QString::number(size)));
            return;
        }
        QList<T> next = m_items;
        T moved = next.takeAt(from);
        next.insert(to, std::move(moved));
        updateQuietly(std::move(next));
    }

    // Drops deleted records; the owner is told only when that changed anything.
    void clearPrevItems() {
        m_prevItems = m_items;
        QList<T> kept;
        kept.reserve(m_items.size());
        for (const T& item : m_items)
            if (!item.isDeleted())
                kept.append(item);
        const bool changed = kept != m_items;
        m_items = std::move(kept);
        if (changed && m_onItemsChanged)
            m_onItemsChanged(m_items);
    }

    std::optional<T> findItem(qint64 id) const { return find(m_items, id); }
    std::optional<T> getPrevItem(qint64 id) const { return find(m_prevItems, id); }

    const QList<T>& items() const { return m_items; }
    const QList<T>& prevItems() const { return m_prevItems; }

private:
    static qsizetype indexOf(const QList<T>& items, qint64 id) {
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items.at(i).id() == id)
                return i;
        return -1;
    }

    static std::optional<T> find(const QList<T>& items, qint64 id) {
        const qsizetype index = indexOf(items, id);
        return index >= 0 ? std::optional<T>(items.at(index)) : std::nullopt;
    }

    void update(QList<T> next) {
        m_prevItems = std::move(m_items);
        m_items = std::move(next);
        if (m_onItemsChanged)
            m_onItemsChanged(m_items);
    }

    // For the operations whose callers do not wait for the owner: its errors are logged.
    void updateQuietly(QList<T> next) {
        try {
            update(std::move(next));
        } catch (const std::exception& e) {
            LogUtil::d(QStringLiteral("ItemsList change failed: ") + QString::fromUtf8(e.what()));
        }
    }

    ChangeCallback m_onItemsChanged;
    QList<T> m_items;
    QList<T> m_prevItems;
};
