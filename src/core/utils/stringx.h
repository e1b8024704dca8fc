#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Text helpers whose "none" results are spelled as std::optional.
namespace StringX {
// The text without surrounding white space, or none when nothing is left.
std::optional<QString> trimToNull(const QString& text);
// The first n UTF-16 units, or the whole text when it is shorter; a negative n gives "".
QString take(const QString& text, qsizetype n);
// The integer the text spells (surrounding white space, a sign and a "0x" prefix allowed), or none.
std::optional<qint64> parseIntOrNull(const QString& text);
// The text with its first character upper-cased; "" stays "".
QString capitalFirst(const QString& text);
// The items' texts in brackets, as debug texts print lists: "[1, 3, 5]"; "[]" when empty.
template <typename C, typename F> QString bracketed(const C& items, F&& itemText) {
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    for (const auto& item : items)
        texts.append(itemText(item));
    return QLatin1Char('[') + texts.join(QLatin1String(", ")) + QLatin1Char(']');
}
} // namespace StringX
