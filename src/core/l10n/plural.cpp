#include "l10n/plural.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace {

using Plural::Category;

// Building rules parses CLDR data, so each language's rules are built once and kept.
const icu::PluralRules& rulesFor(const char* language) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<icu::PluralRules>> cache;

    const std::lock_guard lock(mutex);
    auto& rules = cache[language];
    if (!rules) {
        UErrorCode status = U_ZERO_ERROR;
        rules.reset(icu::PluralRules::forLocale(icu::Locale(language), status));
        if (U_FAILURE(status) || !rules) {
            rules.reset();
            throw std::runtime_error(std::string("No plural rules for ") + language);
        }
    }
    return *rules;
}

// The integer rules of the two languages of the catalogue, written out: building ICU's rules
// loads and parses its locale data, which costs start-up time and over a megabyte of memory
// for two rules of a line each. Whole numbers have no visible fraction digits (v = 0), and the
// rules read the absolute value.
std::optional<Category> builtInCategory(const char* language, qint64 n) {
    const quint64 i = n < 0 ? quint64(0) - quint64(n) : quint64(n);
    if (std::strcmp(language, "en") == 0)
        return i == 1 ? Category::One : Category::Other;
    if (std::strcmp(language, "ru") == 0) {
        const quint64 mod10 = i % 10;
        const quint64 mod100 = i % 100;
        if (mod10 == 1 && mod100 != 11)
            return Category::One;
        if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14))
            return Category::Few;
        return Category::Many;
    }
    return std::nullopt;
}

} // namespace

namespace Plural {

Category category(const char* language, qint64 n) {
    if (const std::optional<Category> builtIn = builtInCategory(language, n))
        return *builtIn;
    // Counts here stay far below 2^53, where a double still holds every integer exactly.
    const icu::UnicodeString keyword = rulesFor(language).select(double(n));
    if (keyword == icu::UnicodeString(u"zero"))
        return Category::Zero;
    if (keyword == icu::UnicodeString(u"one"))
        return Category::One;
    if (keyword == icu::UnicodeString(u"two"))
        return Category::Two;
    if (keyword == icu::UnicodeString(u"few"))
        return Category::Few;
    if (keyword == icu::UnicodeString(u"many"))
        return Category::Many;
    return Category::Other;
}

QString select(const char* language, qint64 n, const PluralForms& forms) {
    const QString* form = nullptr;
    switch (category(language, n)) {
    case Category::One:
        form = &forms.one;
        break;
    case Category::Few:
        form = &forms.few;
        break;
    case Category::Many:
        form = &forms.many;
        break;
    case Category::Zero:
    case Category::Two:
    case Category::Other:
        break;
    }
    return form && !form->isEmpty() ? *form : forms.other;
}

QString countWithWord(const char* language, qint64 n, const PluralForms& forms) {
    return QString::number(n) + QLatin1Char(' ') + select(language, n, forms);
}

} // namespace Plural
