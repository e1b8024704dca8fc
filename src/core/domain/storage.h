#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>

// One stored value: a 64-bit integer, a text, a bool or a double.
using StorageValue = std::variant<qint64, QString, bool, double>;

// The kind of a stored value, in the order of StorageValue's alternatives.
enum class StorageKind { Int, Text, Bool, Double };
StorageKind storageKindOf(const StorageValue& value);
// "integer", "text", "bool", "double".
const char* storageKindName(StorageKind kind);

// A failure of the store or its wiring, with a short English message.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A store file that could not be read when the store was opened: `path` is the file (the main
// file or its backup), `copy` the side file that now holds its bytes unchanged, `error` what
// went wrong.
struct DamagedStoreFile {
    bool backup = false;
    QString path;
    QString copy;
    QString error;
};

// The flat key-value store all data lives in. Reads are immediate; a write changes what reads
// see at once and reaches persistent media later.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<StorageValue> get(const QString& key) const = 0;
    // The JSON text of a value under `key` that is none of the four kinds (an array, an object,
    // an integer beyond 64 bits: put into a store file by hand or by some other program), which
    // get() answers as absent. None when the key is absent, holds null or a value of the four
    // kinds, and for every store that can only hold those.
    virtual std::optional<QString> otherKindText(const QString& key) const {
        Q_UNUSED(key);
        return std::nullopt;
    }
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

    // Files found damaged when the store was opened and copied aside before being repaired.
    virtual QList<DamagedStoreFile> damagedFiles() const { return {}; }

    // Why the latest writes have not reached persistent media; none while they have, and for a
    // store in memory. The writes are kept and saved by the next rewrite that succeeds.
    virtual std::optional<QString> saveError() const { return std::nullopt; }
    // Writes what is pending now and waits until persistent media hold it; answers whether they
    // hold every write. For whoever must know before going on (an answer to another process).
    virtual bool flush() { return !saveError(); }
    // Calls `changed` on the application thread whenever saveError() changes, while `context`
    // lives. A store that cannot fail never calls it.
    virtual QMetaObject::Connection onSaveStatusChanged(QObject* context,
                                                        std::function<void()> changed) {
        Q_UNUSED(context);
        Q_UNUSED(changed);
        return {};
    }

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

// Id counters: each kind of record (habits, planned habits, reminders) has a counter in the store
// holding the next id to hand out; absent means 1.
namespace IdCounter {
// Hands out the counter's id and moves the counter on. Read and write happen in one call on the
// one application thread, so no id is handed out twice.
qint64 take(Storage& storage, const QString& key);
// Moves the counter past `largestId` when it is below it (or unreadable), so that an id taken
// by a stored record is never handed out again whatever the file says. Answers whether it moved.
bool keepAbove(Storage& storage, const QString& key, qint64 largestId);
} // namespace IdCounter
