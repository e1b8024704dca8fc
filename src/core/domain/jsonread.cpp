/*
 * Turns JSON text into checked values and reports bad text, shape or range as StoredFormatError. A
 * text is first matched against the list of parses done ahead; without a match, or when the entry
 * was handed over unparsed, parseNow measures its nesting and runs the library's parser. The list
 * is shared by all threads under aheadMutex, while each entry has its own mutex and condition for
 * the hand-over. The conversions build on each other, asIntIn on asInt and asInt on asInt64, so
 * the type is settled before a range is compared.
 */
#include "domain/jsonread.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <vector>

namespace JsonRead {

namespace {

std::string keyText(const char* key) {
    return std::string("\"") + key + "\"";
}

[[noreturn]] void wrongType(const char* key, const char* expected) {
    throw StoredFormatError("Member " + keyText(key) + " is not " + expected);
}

std::string tooLong(qsizetype maxLength) {
    return "a string of at most " + std::to_string(maxLength) + " characters";
}

} // namespace

// Loops over bytes instead of recursing, so a deep text costs no stack here. Bytes are enough for
// UTF-8, whose multi-byte characters never contain a quote, backslash or bracket byte. For example
// [{"a":"]"}] gives 2, as the bracket inside the string is skipped.
int nestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
            break;
        case ']':
        case '}':
            // An unbalanced closer makes the text invalid; the parser reports it.
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

namespace {

// The depth is checked before the library runs, so no tree deeper than maxDepth is ever built: 256
// nested arrays pass, 257 are refused.
Json parseNow(std::string_view text) {
    if (nestingDepth(text) > maxDepth)
        throw StoredFormatError("JSON nested deeper than " + std::to_string(maxDepth) + " levels");
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw StoredFormatError(e.what());
    }
}

} // namespace

// Shared by the Ahead and the reader that takes it, so it outlives whichever goes first. The
// parsing side fills json or error without the mutex; the reader looks at them only after seeing
// handedOver under it. When neither is set, the text was handed over unparsed.
struct Ahead::Entry {
    QByteArray text;
    std::mutex mutex;
    std::condition_variable ready;
    bool handedOver = false;
    std::optional<Json> json;
    std::exception_ptr error;
};

namespace {

// Guards the list and each change of anyAhead, so the flag matches the list whenever the lock is
// free.
std::mutex aheadMutex;
std::vector<std::shared_ptr<Ahead::Entry>> aheads;
// Most parses find nothing ahead: they do not take the lock.
std::atomic<bool> anyAhead{false};

// Removes the first match, so two entries with equal text serve two readers. The entry may not be
// ready yet; waiting for it is left to the caller, after aheadMutex is released, so other readers
// are not held up.
std::shared_ptr<Ahead::Entry> takeAhead(std::string_view text) {
    if (!anyAhead.load(std::memory_order_acquire))
        return nullptr;
    const std::lock_guard lock(aheadMutex);
    for (auto it = aheads.begin(); it != aheads.end(); ++it) {
        const QByteArray& ahead = (*it)->text;
        if (std::size_t(ahead.size()) == text.size() &&
            std::memcmp(ahead.constData(), text.data(), text.size()) == 0) {
            std::shared_ptr<Ahead::Entry> found = *it;
            aheads.erase(it);
            anyAhead.store(!aheads.empty(), std::memory_order_release);
            return found;
        }
    }
    return nullptr;
}

} // namespace

Ahead::Ahead(QByteArray text)
    : m_entry(std::make_shared<Entry>()) {
    // The text must be in place before the entry joins the list, because another thread may
    // compare it from then on.
    m_entry->text = std::move(text);
    const std::lock_guard lock(aheadMutex);
    aheads.push_back(m_entry);
    anyAhead.store(true, std::memory_order_release);
}

// Without this, a reader that already took the entry would wait forever.
Ahead::~Ahead() {
    handOver();
}

// Call it before handOver, as it writes the entry without locking. The pointer is good only until
// then, since the reader moves the value out. A failed parse is remembered, so a second call
// answers null without trying again.
const Json* Ahead::parse() {
    if (m_entry->json)
        return &*m_entry->json;
    if (m_entry->error)
        return nullptr;
    try {
        m_entry->json = parseNow(
            std::string_view(m_entry->text.constData(), std::size_t(m_entry->text.size())));
        return &*m_entry->json;
    } catch (...) {
        // Kept for the reader, where parse throws it again on the reader's own thread.
        m_entry->error = std::current_exception();
        return nullptr;
    }
}

// A repeated call does nothing, so the destructor may follow an explicit hand-over. Notifying
// after the unlock lets the woken reader take the mutex at once.
void Ahead::handOver() {
    {
        const std::lock_guard lock(m_entry->mutex);
        if (m_entry->handedOver)
            return;
        m_entry->handedOver = true;
    }
    m_entry->ready.notify_all();
}

// Only empties the list: a reader that already took an entry still waits for it and gets its
// result.
void Ahead::dropAll() {
    const std::lock_guard lock(aheadMutex);
    aheads.clear();
    anyAhead.store(false, std::memory_order_release);
}

int Ahead::waiting() {
    const std::lock_guard lock(aheadMutex);
    return int(aheads.size());
}

// A thread that still has to hand over an Ahead must not parse the same text here first, or it
// would wait for itself.
Json parse(std::string_view text) {
    if (const std::shared_ptr<Ahead::Entry> ahead = takeAhead(text)) {
        std::unique_lock lock(ahead->mutex);
        // The condition covers a hand-over that came before the wait, as well as spurious
        // wake-ups.
        ahead->ready.wait(lock, [&] { return ahead->handedOver; });
        if (ahead->error)
            std::rethrow_exception(ahead->error);
        // Moving is possible because takeAhead removed the entry, so no second reader can reach
        // it.
        if (ahead->json)
            return std::move(*ahead->json);
        // Handed over unparsed: parsed here after all.
    }
    return parseNow(text);
}

Json parse(const QByteArray& text) {
    return parse(std::string_view(text.constData(), std::size_t(text.size())));
}

Json parse(const QString& text) {
    return parse(text.toUtf8());
}

// A value that is no object counts as having no members, so member() reports "missing" for it and
// isAbsentOrNull answers true.
const Json* find(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& member(const Json& object, const char* key) {
    const Json* value = find(object, key);
    if (value == nullptr)
        throw StoredFormatError("Member " + keyText(key) + " is missing");
    return *value;
}

bool isAbsentOrNull(const Json& object, const char* key) {
    const Json* value = find(object, key);
    return value == nullptr || value->is_null();
}

// The library stores parsed non-negative integers as unsigned, so they take the first branch,
// where 9223372036854775808 is refused instead of turning negative. Negative ones reach the last
// line, and 1.0 is refused as a non-integer.
qint64 asInt64(const Json& value, const char* key) {
    if (value.is_number_unsigned()) {
        if (value.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
            wrongType(key, "an integer in range");
        return qint64(value.get<quint64>());
    }
    if (!value.is_number_integer())
        wrongType(key, "an integer");
    return value.get<qint64>();
}

// Compares in 64 bits before narrowing, so 2147483648 is refused rather than wrapped.
int asInt(const Json& value, const char* key) {
    const qint64 v = asInt64(value, key);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        wrongType(key, "an integer in range");
    return int(v);
}

QString asString(const Json& value, const char* key) {
    if (!value.is_string())
        wrongType(key, "a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

bool asBool(const Json& value, const char* key) {
    if (!value.is_boolean())
        wrongType(key, "a boolean");
    return value.get<bool>();
}

double asDouble(const Json& value, const char* key) {
    if (!value.is_number())
        wrongType(key, "a number");
    return value.get<double>();
}

const Json& asArray(const Json& value, const char* key) {
    if (!value.is_array())
        wrongType(key, "an array");
    return value;
}

const Json& asObject(const Json& value, const char* key) {
    if (!value.is_object())
        wrongType(key, "an object");
    return value;
}

int asIntIn(const Json& value, const char* key, int min, int max) {
    const int v = asInt(value, key);
    if (v < min || v > max)
        throw StoredFormatError("Member " + keyText(key) + " is not from " + std::to_string(min) +
                                " to " + std::to_string(max));
    return v;
}

QString asString(const Json& value, const char* key, qsizetype maxLength) {
    if (!value.is_string())
        wrongType(key, "a string");
    // No UTF-16 unit comes from more than four bytes of UTF-8, so a far too long text is refused
    // before it is converted.
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() > 4 * std::size_t(maxLength))
        wrongType(key, tooLong(maxLength).c_str());
    // With maxLength 10, 41 bytes are refused above, while 20 ASCII letters pass that test and
    // fail the exact one below.
    QString result = QString::fromStdString(text);
    if (result.size() > maxLength)
        wrongType(key, tooLong(maxLength).c_str());
    return result;
}

const Json& asArray(const Json& value, const char* key, std::size_t maxSize) {
    // The type comes first because size() also answers for other values, such as 0 for null.
    asArray(value, key);
    if (value.size() > maxSize)
        wrongType(key, ("an array of at most " + std::to_string(maxSize) + " elements").c_str());
    return value;
}

const Json& requireObject(const Json& value, const char* what) {
    if (!value.is_object())
        throw StoredFormatError(std::string(what) + " is not a JSON object");
    return value;
}

} // namespace JsonRead
