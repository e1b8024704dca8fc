#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

// Member order matters in the stored texts, so every stored object keeps its insertion order.
using Json = nlohmann::ordered_json;

// A stored text that cannot be turned into records; the message may be empty.
class StoredFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    StoredFormatError()
        : std::runtime_error(std::string()) {}
};

// Reading JSON that comes from outside the program (the store file, a backup text, a stored
// list): every text is parsed with a nesting limit, so no later copy or write of a value can
// recurse deeper than that, and every member is checked for the type it must have.
namespace JsonRead {

// Far beyond anything the program writes (a habit is four levels deep), far below what would
// exhaust the stack in the recursive parts of the JSON library.
inline constexpr int maxDepth = 256;

// The deepest nesting of arrays and objects in a JSON text, strings skipped; counting stops
// once `limit` is passed, so the answer is at most limit + 1.
int nestingDepth(std::string_view text, int limit = maxDepth);

// Parses a JSON text nested at most maxDepth levels. Throws StoredFormatError for a text that is
// not JSON or is nested deeper.
Json parse(std::string_view text);
Json parse(const QByteArray& text);
Json parse(const QString& text);

// A parse of a text done ahead of its reader, on another thread: while the start of the program
// waits for other things, the store's text can be parsed beside them. From the moment an `Ahead`
// is made, `parse` of the same text (byte for byte) waits for it and takes its result, or its
// error, instead of parsing again; each result is taken once. A text that differs is parsed as
// ever, so a file that changed between the two reads is read as it is now.
class Ahead {
public:
    explicit Ahead(QByteArray text);
    Ahead(const Ahead&) = delete;
    Ahead& operator=(const Ahead&) = delete;
    // Hands the result over, if not done yet; a reader still waiting then parses by itself.
    ~Ahead();

    // Parses the text; the result stays here until `handOver`. Null for a text that is no JSON.
    const Json* parse();
    // Lets the reader of the text take the result.
    void handOver();

    // Drops every result not taken: the readers they were made for are past.
    static void dropAll();
    // How many results wait for their reader.
    static int waiting();

    struct Entry;

private:
    std::shared_ptr<Entry> m_entry;
};

// The member `key` of an object; StoredFormatError when it is missing.
const Json& member(const Json& object, const char* key);
// The member, or nullptr when it is missing.
const Json* find(const Json& object, const char* key);
bool isAbsentOrNull(const Json& object, const char* key);

// Strict conversions: a real number where an integer belongs is a value of the wrong type, not
// something to round, and an integer beyond the target's range is refused, never wrapped.
// `key` names the member in the error message.
qint64 asInt64(const Json& value, const char* key);
int asInt(const Json& value, const char* key);
QString asString(const Json& value, const char* key);
bool asBool(const Json& value, const char* key);
// Every JSON number reads as a real number.
double asDouble(const Json& value, const char* key);
const Json& asArray(const Json& value, const char* key);
const Json& asObject(const Json& value, const char* key);

// The same with bounds: values the program could not have written (a step count of a million, a
// name of a million characters) are refused like a value of the wrong type, so that no reader
// further on has to cope with them. A text's length counts UTF-16 units, as the editor's fields do.
int asIntIn(const Json& value, const char* key, int min, int max);
QString asString(const Json& value, const char* key, qsizetype maxLength);
const Json& asArray(const Json& value, const char* key, std::size_t maxSize);

inline qint64 int64Member(const Json& object, const char* key) {
    return asInt64(member(object, key), key);
}
inline int intMember(const Json& object, const char* key) {
    return asInt(member(object, key), key);
}
inline QString stringMember(const Json& object, const char* key) {
    return asString(member(object, key), key);
}
inline bool boolMember(const Json& object, const char* key) {
    return asBool(member(object, key), key);
}
inline double doubleMember(const Json& object, const char* key) {
    return asDouble(member(object, key), key);
}
inline const Json& arrayMember(const Json& object, const char* key) {
    return asArray(member(object, key), key);
}
inline const Json& objectMember(const Json& object, const char* key) {
    return asObject(member(object, key), key);
}
inline int intMemberIn(const Json& object, const char* key, int min, int max) {
    return asIntIn(member(object, key), key, min, max);
}
inline QString stringMember(const Json& object, const char* key, qsizetype maxLength) {
    return asString(member(object, key), key, maxLength);
}
inline const Json& arrayMember(const Json& object, const char* key, std::size_t maxSize) {
    return asArray(member(object, key), key, maxSize);
}

// `what` ("A habit") when the value is not an object.
const Json& requireObject(const Json& value, const char* what);

} // namespace JsonRead
