#pragma once

#include <QString>
#include <QtGlobal>

// The forms of one word a catalogue needs; English uses only `one` and `other`.
struct PluralForms {
    QString one;
    QString few;
    QString many;
    QString other;
};

// CLDR plural categories: the catalogue's own languages by built-in rules, every other language
// through ICU.
namespace Plural {
enum class Category { Zero, One, Two, Few, Many, Other };

// The category the rules of `language` ("en", "ru", ...) give to n.
Category category(const char* language, qint64 n);

// The form for n; a category without a form of its own (zero, two, or an empty form) takes `other`.
QString select(const char* language, qint64 n, const PluralForms& forms);

// n, a blank and the selected form: "2 дня".
QString countWithWord(const char* language, qint64 n, const PluralForms& forms);
} // namespace Plural
