#pragma once

#include <QHash>
#include <QList>
#include <functional>

// A cache of at most ten values made by a factory; the oldest inserted key goes first.
template <typename K, typename V> class LruCache {
public:
    static constexpr int capacity = 10;

    explicit LruCache(std::function<V(const K&)> factory) : m_factory(std::move(factory)) {}

    V& getOrAdd(const K& key) {
        auto it = m_map.find(key);
        if (it != m_map.end())
            return *it;
        m_queue.prepend(key);
        if (m_queue.size() > capacity)
            m_map.remove(m_queue.takeLast());
        return *m_map.insert(key, m_factory(key));
    }

    bool contains(const K& key) const { return m_map.contains(key); }
    qsizetype size() const { return m_map.size(); }

private:
    std::function<V(const K&)> m_factory;
    QHash<K, V> m_map;
    QList<K> m_queue;
};
