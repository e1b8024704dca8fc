/*
 * Turns stored values into JSON and back, and writes a whole JSON map as compact text. Reading
 * rests on one classification of a JSON value as usable, null or unsupported; the public readers
 * differ in whether an unsupported value throws, reads as none or is returned as JSON text.
 * Writing escapes strings directly and leaves other values, and strings that are not valid UTF-8,
 * to the JSON library.
 */
#include "domain/storagejson.h"

#include <limits>

namespace {

// Null and Unsupported both leave the output empty, so callers need this result to tell them
// apart.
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
    // The library's parser gives non-negative integers this type, so ordinary ids and counters
    // come through here. 9223372036854775807 still fits; one more is unsupported.
    case Json::value_t::number_unsigned: {
        const auto v = value.get<std::uint64_t>();
        // Wrapping it into a negative number would read a value nobody wrote.
        if (v > std::uint64_t(std::numeric_limits<qint64>::max()))
            return Conversion::Unsupported;
        out = StorageValue(qint64(v));
        return Conversion::Value;
    }
    // A whole number written as 1.0 stays a double and does not become the integer 1.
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
            // The JSON library does not know QString, so text goes through a UTF-8 std::string;
            // the other alternatives map directly.
            if constexpr (std::is_same_v<T, QString>)
                return Json(v.toStdString());
            else
                return Json(v);
        },
        value);
}

std::optional<StorageValue> storageValueFromJson(const Json& value) {
    std::optional<StorageValue> result;
    // Null passes and gives none. The only number that can fail is an unsigned one above the
    // qint64 maximum.
    if (convert(value, result) == Conversion::Unsupported) {
        // Only the kind: the value itself came from outside and may be large or deeply nested.
        const std::string kind =
            value.is_number() ? "integer out of range" : std::string(value.type_name());
        throw StorageError("Unsupported type: " + kind);
    }
    return result;
}

// Unsupported values read as none, just like null; otherKindTextOfJson tells the two apart.
std::optional<StorageValue> storageValueFromJsonOrNone(const Json& value) noexcept {
    std::optional<StorageValue> result;
    convert(value, result);
    return result;
}

std::optional<QString> otherKindTextOfJson(const Json& value) {
    std::optional<StorageValue> ignored;
    if (convert(value, ignored) != Conversion::Unsupported)
        return std::nullopt;
    // An indent of -1 keeps the text on one line, and the replace handler substitutes invalid
    // UTF-8 where the default would throw.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

namespace {

std::string dumpWithLibrary(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Length of the well-formed UTF-8 sequence that starts at text[i] (a byte of 0x80 or more);
// 0 when it is not one (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    // Plain char may be signed, and then no byte would compare as 0x80 or more.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t left = text.size() - i;
    const auto continuation = [&](std::size_t k, unsigned char low = 0x80,
                                  unsigned char high = 0xBF) {
        return byte(i + k) >= low && byte(i + k) <= high;
    };
    // Leads 0xC0 and 0xC1 are left out because they could only encode characters that fit in one
    // byte.
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3)
            return 0;
        // After 0xE0 the second byte starts at 0xA0, as E0 A0 80 is U+0800, the first to need
        // three bytes. After 0xED it ends at 0x9F, since ED A0 80 would be the surrogate U+D800.
        const bool second = lead == 0xE0   ? continuation(1, 0xA0)
                            : lead == 0xED ? continuation(1, 0x80, 0x9F)
                                           : continuation(1);
        return second && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4)
            return 0;
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        const bool second = lead == 0xF0   ? continuation(1, 0x90)
                            : lead == 0xF4 ? continuation(1, 0x80, 0x8F)
                                           : continuation(1);
        return second && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

// Appends `text` as a JSON string. False, with nothing appended, when it is not valid UTF-8:
// the library's replacement rules then apply.
bool appendEscaped(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    // Remembered so that a failure partway cuts off only this string and keeps what the caller had
    // already written.
    const std::size_t start = out.size();
    out += '"';
    std::size_t run = 0; // first character not yet copied
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = utf8SequenceLength(text, i);
            if (length == 0) {
                out.resize(start);
                return false;
            }
            i += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        // Plain characters are copied a run at a time. For a"b the quote at index 1 flushes a, the
        // escape follows, run becomes 2, and the append after the loop adds b.
        out.append(text.substr(run, i - run));
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        run = ++i;
    }
    out.append(text.substr(run));
    out += '"';
    return true;
}

void appendString(std::string& out, const std::string& text) {
    if (!appendEscaped(out, text))
        out += dumpWithLibrary(Json(text));
}

} // namespace

std::string storeMapText(const Json& map) {
    if (!map.is_object())
        return dumpWithLibrary(map);
    // An estimate for reserving: 2 for the braces, and per entry 4 for the key's quotes, colon and
    // comma. A low guess only costs a reallocation.
    std::size_t size = 2;
    for (auto it = map.begin(); it != map.end(); ++it)
        size += it.key().size() + 4 + (it->is_string() ? it->get_ref<const std::string&>().size() : 24);
    std::string out;
    // Room for the usual few escapes; the string grows if a text is mostly quotes.
    out.reserve(size + size / 8);
    out += '{';
    bool first = true;
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!first)
            out += ',';
        first = false;
        appendString(out, it.key());
        out += ':';
        if (it->is_string())
            appendString(out, it->get_ref<const std::string&>());
        else
            out += dumpWithLibrary(*it);
    }
    out += '}';
    return out;
}
