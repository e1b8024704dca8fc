#pragma once

#include <QList>
#include <QRandomGenerator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Element access that answers "none" instead of failing; works on QList, QStringList, std::vector.
namespace ListX {
template <typename C>
std::optional<typename C::value_type> getOrNull(const C& list, qsizetype index) {
    if (index < 0 || index >= qsizetype(list.size()))
        return std::nullopt;
    return list[index];
}

template <typename C, typename Pred>
std::optional<typename C::value_type> findOrNull(const C& list, Pred&& test) {
    for (const auto& item : list) {
        if (test(item))
            return item;
    }
    return std::nullopt;
}

// A uniformly chosen element; throws std::runtime_error("List is empty!") on an empty list.
template <typename C> typename C::value_type getRandom(const C& list) {
    if (list.size() == 0)
        throw std::runtime_error("List is empty!");
    return list[qsizetype(QRandomGenerator::global()->bounded(quint64(list.size())))];
}
} // namespace ListX

namespace ListX2 {
// The list of f(element, index).
template <typename C, typename F> auto mapIndexed(const C& list, F&& f) {
    using R = std::decay_t<std::invoke_result_t<F&, const typename C::value_type&, qsizetype>>;
    QList<R> result;
    result.reserve(qsizetype(list.size()));
    qsizetype index = 0;
    for (const auto& item : list)
        result.append(f(item, index++));
    return result;
}
} // namespace ListX2

namespace SetX {
// Removes x when present, else adds it; works on QSet and std::set. Returns whether x is now in.
template <typename S, typename T> bool toggle(S& set, const T& x) {
    if (const auto it = set.find(x); it != set.end()) {
        set.erase(it);
        return false;
    }
    set.insert(x);
    return true;
}
} // namespace SetX
