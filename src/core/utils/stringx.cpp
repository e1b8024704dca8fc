/*
 * Turns raw text into trimmed, shortened, numeric or capitalised values, through independent
 * functions that keep no state and leave their input unchanged.
 */
#include "utils/stringx.h"

#include <limits>

namespace StringX {

std::optional<QString> trimToNull(const QString& text) {
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString take(const QString& text, qsizetype n) {
    return n <= 0 ? QString() : text.left(n);
}

std::optional<qint64> parseIntOrNull(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    bool negative = false;
    if (rest.startsWith(QLatin1Char('+')) || rest.startsWith(QLatin1Char('-'))) {
        negative = rest.front() == QLatin1Char('-');
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    // Qt's own parser would accept a second sign or inner blanks; only plain digits are a number.
    if (rest.isEmpty())
        return std::nullopt;
    for (const QChar c : rest) {
        // QChar::isDigit also accepts the decimal digits of other scripts, so the 0x80 limit keeps
        // base 10 to ASCII.
        const bool digit = base == 10 ? c.isDigit() && c.unicode() < 0x80
                                      : QStringLiteral("0123456789abcdefABCDEF").contains(c);
        if (!digit)
            return std::nullopt;
    }
    bool ok = false;
    // Parsing without the sign gives room for the lowest qint64: its magnitude,
    // 9223372036854775808, is one above the highest qint64 but fits quint64. Text beyond 64 bits
    // clears ok and gives none.
    const quint64 magnitude = rest.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > maxPositive + 1)
            return std::nullopt;
        // Unsigned subtraction wraps, so "-0x1F" arrives here as 31, becomes 2^64 - 31 and
        // converts to -31; the lowest value needs no special case.
        return qint64(0 - magnitude);
    }
    if (magnitude > maxPositive)
        return std::nullopt;
    return qint64(magnitude);
}

QString capitalFirst(const QString& text) {
    if (text.isEmpty())
        return text;
    // A surrogate pair is one character; upper-casing half of it would corrupt the text.
    const qsizetype first = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

} // namespace StringX
