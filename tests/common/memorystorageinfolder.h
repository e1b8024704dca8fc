#pragma once

#include "domain/storage.h"

#include <optional>

// A store in memory that claims a folder, so that what is kept next to the store (side files of
// unreadable data) goes there.
class MemoryStorageInFolder final : public Storage {
public:
    explicit MemoryStorageInFolder(QString folder)
        : m_folder(std::move(folder)) {}
    std::optional<StorageValue> get(const QString& key) const override { return m_map.get(key); }
    void remove(const QString& key) override { m_map.remove(key); }
    QStringList keys() const override { return m_map.keys(); }
    std::optional<QString> folder() const override { return m_folder; }

protected:
    void put(const QString& key, const StorageValue& value) override { m_map.setValue(key, value); }

private:
    StorageMap m_map;
    QString m_folder;
};
