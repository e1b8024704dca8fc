/*
 * Holds what stores have in common: typed reads over get, writes that end in put or remove, and id
 * counters built on getInt and setInt. It also holds the in-memory store, which keeps values in a
 * hash and key order in a list, so put and remove must change both together.
 */
#include "storage.h"

#include <QDebug>
#include <limits>

namespace {
// Nothing is converted: a value of another kind reads as absent, so an integer 1 read through
// getDouble gives none.
template <typename T> std::optional<T> typed(const std::optional<StorageValue>& value) {
    if (value && std::holds_alternative<T>(*value))
        return std::get<T>(*value);
    return std::nullopt;
}
} // namespace

std::optional<qint64> Storage::getInt(const QString& key) const { return typed<qint64>(get(key)); }

std::optional<QString> Storage::getString(const QString& key) const {
    return typed<QString>(get(key));
}

std::optional<bool> Storage::getBool(const QString& key) const { return typed<bool>(get(key)); }

std::optional<double> Storage::getDouble(const QString& key) const {
    return typed<double>(get(key));
}

void Storage::set(const QString& key, const QVariant& value) {
    // This has to come before the switch, where an invalid variant would reach the default case
    // and throw.
    if (!value.isValid() || value.isNull()) {
        remove(key);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        setString(key, value.toString());
        return;
    // Each integer type listed fits a qint64. Unsigned 64-bit is not among them, so such a variant
    // throws even when its number is small.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        setInt(key, value.toLongLong());
        return;
    case QMetaType::Bool:
        setBool(key, value.toBool());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        setDouble(key, value.toDouble());
        return;
    default: {
        QString text;
        QDebug(&text).noquote().nospace() << value;
        throw StorageError(("Unsupported type: " + text).toStdString());
    }
    }
}

void Storage::setValue(const QString& key, const std::optional<StorageValue>& value) {
    if (value)
        put(key, *value);
    else
        remove(key);
}

std::optional<StorageValue> StorageMap::get(const QString& key) const {
    auto it = m_map.constFind(key);
    if (it == m_map.constEnd())
        return std::nullopt;
    return *it;
}

void StorageMap::remove(const QString& key) {
    if (m_map.remove(key))
        m_order.removeOne(key);
}

void StorageMap::put(const QString& key, const StorageValue& value) {
    // Overwriting a key keeps its place in the order; a key that was removed and written again
    // goes to the end.
    if (!m_map.contains(key))
        m_order.append(key);
    m_map.insert(key, value);
}

QString storageValueToString(const StorageValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            // Bools need their own branch, since QString::number would turn them into 1 or 0. For
            // doubles it keeps six significant digits, so 1234567.0 becomes 1.23457e+06 and the
            // text cannot always be read back exactly.
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else
                return QString::number(v);
        },
        value);
}

StorageKind storageKindOf(const StorageValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, qint64>)
                return StorageKind::Int;
            else if constexpr (std::is_same_v<T, QString>)
                return StorageKind::Text;
            else if constexpr (std::is_same_v<T, bool>)
                return StorageKind::Bool;
            else
                return StorageKind::Double;
        },
        value);
}

const char* storageKindName(StorageKind kind) {
    switch (kind) {
    case StorageKind::Int:
        return "integer";
    case StorageKind::Text:
        return "text";
    case StorageKind::Bool:
        return "bool";
    case StorageKind::Double:
        return "double";
    }
    return "unknown";
}

namespace IdCounter {

namespace {
constexpr qint64 maxId = std::numeric_limits<qint64>::max();
}

qint64 take(Storage& storage, const QString& key) {
    // A counter that is missing or holds another kind starts at 1: the first call returns 1 and
    // stores 2.
    const qint64 id = storage.getInt(key).value_or(1);
    // The last id stays where it is rather than wrap around to negative ids.
    storage.setInt(key, id < maxId ? id + 1 : id);
    return id;
}

bool keepAbove(Storage& storage, const QString& key, qint64 largestId) {
    if (largestId < 1)
        return false; // no stored record has an id from this counter
    // With a largest id of 7 the counter must be at least 8: a stored 5 moves up to 8, a stored 12
    // stays. At the maximum there is no next id, and adding one would overflow.
    const qint64 needed = largestId < maxId ? largestId + 1 : maxId;
    const std::optional<qint64> stored = storage.getInt(key);
    if (stored && *stored >= needed)
        return false;
    storage.setInt(key, needed);
    return true;
}

} // namespace IdCounter
