#pragma once

#include "domain/jsonread.h"
#include "domain/storage.h"

#include <optional>

// Stored values as JSON, by the rules of the store file, for the store and the backup alike: a
// text is a string, an integer has no fraction, a double is always a float (so 1.0 reads back
// as a double, not as 1).
Json storageValueToJson(const StorageValue& value);

// The stored value a JSON value stands for; none for JSON null. Any kind the store cannot hold
// (array, object, an integer beyond the signed 64-bit range) throws StorageError
// "Unsupported type: <kind>".
std::optional<StorageValue> storageValueFromJson(const Json& value);

// The same, with none also for a kind the store cannot hold.
std::optional<StorageValue> storageValueFromJsonOrNone(const Json& value) noexcept;

// The JSON text of a value of a kind the store cannot hold, for keeping it aside; none for null
// and for the kinds it can hold.
std::optional<QString> otherKindTextOfJson(const Json& value);

// The text of a store map: byte for byte what `dump(-1, ' ', false, replace)` gives, written
// faster. The habit list is one long string in the map; its characters are copied in runs
// between the few that need escaping instead of one at a time.
std::string storeMapText(const Json& map);
