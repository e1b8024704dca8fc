#include "storage.h"

#include <QDebug>

namespace {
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
    if (!value.isValid() || value.isNull()) {
        remove(key);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::QString:
        setString(key, value.toString());
        return;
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
    if (!m_map.contains(key))
        m_order.append(key);
    m_map.insert(key, value);
}

QString storageValueToString(const StorageValue& value) {
    return std::visit(
        [](const auto& v) -> QString {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else
                return QString::number(v);
        },
        value);
}
