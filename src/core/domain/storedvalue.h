/*
 * Gives typed reads and writes of one storage key, choosing the matching Storage call at compile
 * time from T. A read falls back to the default when the storage returns no value, and the default
 * itself is not written. The members are const, so an accessor stays bound to one storage, key and
 * default for life.
 */
#pragma once

#include "storage.h"

#include <typeinfo>

// Typed accessor of one key with a default. Cheap to create, holds no cache.
template <typename T> class StoredValue {
public:
    StoredValue(std::shared_ptr<Storage> storage, QString key, T defaultValue)
        : storage(std::move(storage))
        , key(std::move(key))
        , defaultValue(std::move(defaultValue)) {}

    T get() const {
        // bool has to be tested before the integral branch, because std::is_integral_v<bool> is
        // true and a flag would otherwise be read as an integer.
        if constexpr (std::is_same_v<T, bool>) {
            return storage->getBool(key).value_or(defaultValue);
        } else if constexpr (std::is_integral_v<T>) {
            const auto value = storage->getInt(key);
            return value ? static_cast<T>(*value) : defaultValue;
        } else if constexpr (std::is_same_v<T, QString>) {
            return storage->getString(key).value_or(defaultValue);
        } else if constexpr (std::is_floating_point_v<T>) {
            const auto value = storage->getDouble(key);
            return value ? static_cast<T>(*value) : defaultValue;
        } else {
            // An unsupported T still compiles; the error appears only when get() or set() is
            // called.
            throw StorageError(std::string("Unsupported type: ") + typeid(T).name());
        }
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) {
            storage->setBool(key, value);
        } else if constexpr (std::is_integral_v<T>) {
            storage->setInt(key, static_cast<qint64>(value));
        } else if constexpr (std::is_same_v<T, QString>) {
            storage->setString(key, value);
        } else if constexpr (std::is_floating_point_v<T>) {
            storage->setDouble(key, static_cast<double>(value));
        } else {
            throw StorageError(std::string("Unsupported type: ") + typeid(T).name());
        }
    }

    const std::shared_ptr<Storage> storage;
    const QString key;
    const T defaultValue;
};

using IntStoredValue = StoredValue<qint64>;
using BoolStoredValue = StoredValue<bool>;
using DoubleStoredValue = StoredValue<double>;
