#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

// One stored value: a 64-bit integer, a text, a bool or a double.
using StorageValue = std::variant<qint64, QString, bool, double>;

// A failure of the store or its wiring, with a short English message.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The flat key-value store all data lives in. Reads are immediate; a write changes what reads
// see at once and reaches persistent media later.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<StorageValue> get(const QString& key) const = 0;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;

    void setInt(const QString& key, qint64 value) { put(key, StorageValue(value)); }
    void setString(const QString& key, const QString& value) { put(key, StorageValue(value)); }
    void setBool(const QString& key, bool value) { put(key, StorageValue(value)); }
    void setDouble(const QString& key, double value) { put(key, StorageValue(value)); }
    virtual void remove(const QString& key) = 0;

    // Writes a value of any supported kind; a null variant removes the key. Any other kind
    // throws StorageError "Unsupported type: <value>" and writes nothing.
    void set(const QString& key, const QVariant& value);
    // Writes a known stored value, or removes the key for none.
    void setValue(const QString& key, const std::optional<StorageValue>& value);

    // Every key in the order the store keeps them.
    virtual QStringList keys() const = 0;

    // The folder holding the store's files, for files kept beside it; none for a store that
    // lives in memory only.
    virtual std::optional<QString> folder() const { return std::nullopt; }

protected:
    virtual void put(const QString& key, const StorageValue& value) = 0;
};

// The in-memory store of the test platform; nothing is persisted.
class StorageMap final : public Storage {
public:
    std::optional<StorageValue> get(const QString& key) const override;
    void remove(const QString& key) override;
    QStringList keys() const override { return m_order; }

protected:
    void put(const QString& key, const StorageValue& value) override;

private:
    QHash<QString, StorageValue> m_map;
    QStringList m_order;
};

// Hands out the ready store.
class StorageProvider {
public:
    virtual ~StorageProvider() = default;
    virtual std::shared_ptr<Storage> provide() = 0;
};

class StorageProviderMap final : public StorageProvider {
public:
    std::shared_ptr<Storage> provide() override { return std::make_shared<StorageMap>(); }
};

QString storageValueToString(const StorageValue& value);
