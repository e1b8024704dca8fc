#include "domain/storagejson.h"

#include <limits>

namespace {

enum class Conversion { Value, Null, Unsupported };

Conversion convert(const Json& value, std::optional<StorageValue>& out) {
    switch (value.type()) {
    case Json::value_t::null:
        return Conversion::Null;
    case Json::value_t::string:
        out = StorageValue(QString::fromStdString(value.get_ref<const std::string&>()));
        return Conversion::Value;
    case Json::value_t::boolean:
        out = StorageValue(value.get<bool>());
        return Conversion::Value;
    case Json::value_t::number_integer:
        out = StorageValue(qint64(value.get<std::int64_t>()));
        return Conversion::Value;
    case Json::value_t::number_unsigned: {
        const auto v = value.get<std::uint64_t>();
        // Wrapping it into a negative number would read a value nobody wrote.
        if (v > std::uint64_t(std::numeric_limits<qint64>::max()))
            return Conversion::Unsupported;
        out = StorageValue(qint64(v));
        return Conversion::Value;
    }
    case Json::value_t::number_float:
        out = StorageValue(value.get<double>());
        return Conversion::Value;
    default:
        return Conversion::Unsupported;
    }
}

} // namespace

Json storageValueToJson(const StorageValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, QString>)
                return Json(v.toStdString());
            else
                return Json(v);
        },
        value);
}

std::optional<StorageValue> storageValueFromJson(const Json& value) {
    std::optional<StorageValue> result;
    if (convert(value, result) == Conversion::Unsupported) {
        // Only the kind: the value itself came from outside and may be large or deeply nested.
        const std::string kind =
            value.is_number() ? "integer out of range" : std::string(value.type_name());
        throw StorageError("Unsupported type: " + kind);
    }
    return result;
}

std::optional<StorageValue> storageValueFromJsonOrNone(const Json& value) noexcept {
    std::optional<StorageValue> result;
    convert(value, result);
    return result;
}
