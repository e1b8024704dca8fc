#include "l10n/plural.h"

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

namespace {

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

} // namespace

namespace Plural {

Category category(const char* language, qint64 n) {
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
