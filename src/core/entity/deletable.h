#pragma once

#include <QList>
#include <concepts>

// Anything that can be marked deleted while the user may still undo the deletion.
template <typename T>
concept Deletable = requires(const T& item) {
    { item.isDeleted() } -> std::convertible_to<bool>;
};

// The items not marked deleted, in their order.
template <Deletable T> QList<T> filterNotDeleted(const QList<T>& items) {
    QList<T> result;
    result.reserve(items.size());
    for (const T& item : items) {
        if (!item.isDeleted())
            result.append(item);
    }
    return result;
}
