/*
 * Picks the language of the interface and builds the texts that the plain catalogue rows cannot
 * express. A locale name is first reduced to a bare language code by normalizedLanguageCode;
 * isSupported, lookupAppLocalizations and chooseLanguage all go through it, so they agree on which
 * names count as supported. The lookup hands out one of two shared catalogue instances. The phrase
 * functions then take such an instance and combine its plural forms with fixed wording, while the
 * weekday tables and word lists choose by language code.
 */
#include "l10n/applocalizations.h"

#include "l10n/applocalizations_en.h"
#include "l10n/applocalizations_ru.h"

#include <array>
#include <stdexcept>
#include <string>
#include <unicode/locid.h>

// A row with an empty text would show a blank label in that language.
#define TOPWORK_CATALOGUE_CHECK(accessor, key, english, russian)                                   \
    static_assert(sizeof(english) > 1, "The catalogue key " #key " has no English text");          \
    static_assert(sizeof(russian) > 1, "The catalogue key " #key " has no Russian text");
// Expands to two compile-time checks per row. The size of a literal includes its terminating null,
// so an empty text has size 1 and stops the build.
TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_CHECK)
#undef TOPWORK_CATALOGUE_CHECK

const AppLocalizations& AppLocalizations::en() {
    // Built on the first call, with thread-safe initialization by the language, so callers may
    // keep the reference instead of copying the catalogue.
    static const AppLocalizationsEn instance;
    return instance;
}

const AppLocalizations& AppLocalizations::ru() {
    static const AppLocalizationsRu instance;
    return instance;
}

// For "de" the message reads: Unsupported locale "de": the catalogue has only en, ru. Both values
// go into one arg call, so a "%2" inside the locale name is not replaced in turn.
UnsupportedLocaleError::UnsupportedLocaleError(const QString& localeName)
    : std::runtime_error(QStringLiteral("Unsupported locale \"%1\": the catalogue has only %2")
                             .arg(localeName, supportedLanguages().join(QLatin1String(", ")))
                             .toStdString()) {}

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

QStringList supportedLanguages() {
    return {QStringLiteral("en"), QStringLiteral("ru")};
}

QString normalizedLanguageCode(const QString& localeName) {
    // A name that starts with a language of the catalogue ("ru", "en_GB.UTF-8", "RU-ru") needs
    // no alias table: neither code is an alias of another. This spares the start of every run
    // ICU's alias data.
    qsizetype end = 0;
    // Reading stops after three letters, enough to tell a two-letter code from a longer word:
    // "english" stops before "l", which is no separator, and goes on to ICU. "en_GB.UTF-8" stops
    // at "_" with the lead "en".
    while (end < localeName.size() && end < 3 && isAsciiLetter(localeName.at(end)))
        ++end;
    const QString lead = localeName.left(end).toLower();
    // The length test comes first because at(end) is out of bounds when the name consists of the
    // code alone.
    if ((end == localeName.size() || QStringView(u"_-.@").contains(localeName.at(end))) &&
        supportedLanguages().contains(lead))
        return lead;
    // ICU's canonical form applies the CLDR language aliases (iw -> he, in -> id, ji -> yi,
    // mo -> ro, ...), accepts both "_" and "-" and drops a POSIX ".charset" suffix.
    const icu::Locale locale = icu::Locale::createCanonical(localeName.toUtf8().constData());
    QString language = QString::fromLatin1(locale.getLanguage()).toLower();
    // CLDR keeps "no" as a valid macrolanguage code; in practice it means Bokmål, so treat it so.
    if (language == QLatin1String("no"))
        language = QStringLiteral("nb");
    // The code is not checked against the catalogue, so a language such as "de" comes back as it
    // is; callers that need a supported one test for it.
    return language;
}

bool isSupported(const QString& localeName) {
    return supportedLanguages().contains(normalizedLanguageCode(localeName));
}

const AppLocalizations& lookupAppLocalizations(const QString& localeName) {
    const QString language = normalizedLanguageCode(localeName);
    if (language == QLatin1String("en"))
        return AppLocalizations::en();
    if (language == QLatin1String("ru"))
        return AppLocalizations::ru();
    // The error carries the name as the caller gave it, not the normalized code.
    throw UnsupportedLocaleError(localeName);
}

// The result is a bare code, "en" or "ru", whatever form the inputs had: a chosen "RU-ru" gives
// "ru". lookupAppLocalizations therefore accepts it without throwing. An unsupported choice is
// passed over silently in favour of the system language.
QString chooseLanguage(const QString& systemLocaleName, const QString& chosenLanguage) {
    if (!chosenLanguage.isEmpty() && isSupported(chosenLanguage))
        return normalizedLanguageCode(chosenLanguage);
    if (isSupported(systemLocaleName))
        return normalizedLanguageCode(systemLocaleName);
    return supportedLanguages().constFirst();
}

namespace {

using WeekNames = std::array<const char16_t*, 7>;

// One language's weekday names, Monday first, so ISO weekday d sits at index d - 1.
struct WeekNamesEntry {
    const char* localeName;
    WeekNames names;
};

// Keyed by the catalogue's locale name so a new language adds a row, not a branch.
constexpr std::array<WeekNamesEntry, 2> dayOfWeekNames{{
    {"ru",
     {u"понедельник", u"вторник", u"среда", u"четверг", u"пятница", u"суббота", u"воскресенье"}},
    {"en", {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"}},
}};

// The names as they stand after "on" in a phrase. Russian needs a different case and number here,
// so these forms cannot be derived from dayOfWeekNames.
constexpr std::array<WeekNamesEntry, 2> onDayOfWeekNames{{
    {"ru",
     {u"понедельникам", u"вторникам", u"средам", u"четвергам", u"пятницам", u"субботам",
      u"воскресеньям"}},
    {"en",
     {u"Mondays", u"Tuesdays", u"Wednesdays", u"Thursdays", u"Fridays", u"Saturdays", u"Sundays"}},
}};

// Shared lookup for both tables. The range check must come before the indexing, since dow - 1
// would otherwise reach outside the seven names. The array size 2 is part of the parameter type,
// so another language means changing it here and in both tables.
QString weekdayFrom(const std::array<WeekNamesEntry, 2>& table, const AppLocalizations& l10n,
                    int dow) {
    if (dow < 1 || dow > 7)
        throw std::out_of_range("Weekday out of range 1..7: " + std::to_string(dow));
    const QString locale = l10n.localeName();
    for (const auto& entry : table) {
        // An exact comparison with no normalization: the rows have to use the same strings that
        // localeName() returns.
        if (locale == QLatin1String(entry.localeName))
            return QString::fromUtf16(entry.names[std::size_t(dow - 1)]);
    }
    // Reached when a catalogue has no row in the table.
    throw std::out_of_range("No weekday names for " + locale.toStdString());
}

// The text for one when n is 1, otherwise the plural phrase: "Once" rather than "1 time".
template <typename Plural> QString pluralQ(int n, const QString& one, Plural plural) {
    // Only the number 1 itself takes the fixed text. Russian 21 also uses a singular word form,
    // but it goes through the plural function and keeps its number.
    return n == 1 ? one : plural(n);
}

} // namespace

namespace AppLocalizationsX {

QString periodTimesInDaysQ(const AppLocalizations& l10n, int times, int days) {
    const bool ru = l10n.isRussian();
    // The two halves are chosen independently, so 1 time in 5 days gives "Once in 5 days" and 3
    // times in 1 day gives "3 times in a day".
    const auto timesText = pluralQ(times, ru ? QStringLiteral("Раз") : QStringLiteral("Once"),
                                   [&](int n) { return l10n.pluralTimes(n); });
    const auto daysText = pluralQ(days, ru ? QStringLiteral("день") : QStringLiteral("a day"),
                                  [&](int n) { return l10n.pluralInDays(n); });
    return timesText + (ru ? QStringLiteral(" в ") : QStringLiteral(" in ")) + daysText;
}

QString periodTimesInWeeksQ(const AppLocalizations& l10n, int times, int weeks) {
    const bool ru = l10n.isRussian();
    const auto timesText = pluralQ(times, ru ? QStringLiteral("Раз") : QStringLiteral("Once"),
                                   [&](int n) { return l10n.pluralTimes(n); });
    // The Russian word is in the accusative, as the preposition before it demands; the dictionary
    // form would read wrongly here.
    const auto weeksText = pluralQ(weeks, ru ? QStringLiteral("неделю") : QStringLiteral("a week"),
                                   [&](int n) { return l10n.pluralInWeeks(n); });
    return timesText + (ru ? QStringLiteral(" в ") : QStringLiteral(" in ")) + weeksText;
}

QString periodTimesInMonthQ(const AppLocalizations& l10n, int months) {
    const bool ru = l10n.isRussian();
    const auto monthsText =
        pluralQ(months, ru ? QStringLiteral("месяц") : QStringLiteral("a month"),
                [&](int n) { return l10n.pluralInMonth(n); });
    // There is no count of times for months, so the opening is fixed and only the month part
    // varies.
    return ru ? QStringLiteral("Раз в ") + monthsText : QStringLiteral("Once in ") + monthsText;
}

QString dayOfWeekName(const AppLocalizations& l10n, int dow) {
    return weekdayFrom(dayOfWeekNames, l10n, dow);
}

QString onDayOfWeekName(const AppLocalizations& l10n, int dow) {
    return weekdayFrom(onDayOfWeekNames, l10n, dow);
}

} // namespace AppLocalizationsX

// Compares with "ru" exactly, so "ru_RU" would get the English list; pass a code already reduced
// by normalizedLanguageCode. Each entry has 7 or 21 characters as Letters::characters counts them,
// and letterOfStep repeats the word from its start once the steps run past it: step 7 of "TOPWORK"
// shows "T" again.
QStringList getLocalizedLetters(const QString& localeName) {
    if (localeName == QLatin1String("ru")) {
        return {QStringLiteral("ЧЕМПИОН"),
                QStringLiteral("УМНИЦА!"),
                QStringLiteral("ЗДОРОВО"),
                QStringLiteral("ВПЕРЁД!КРЕПИСЬЧЕМПИОН"),
                QStringLiteral("ДЕРЖИСЬ"),
                QStringLiteral("КРЕПИСЬ"),
                QStringLiteral("ВПЕРЁД!"),
                QStringLiteral("ОТЛИЧНО"),
                QStringLiteral("ЛАПОЧКА"),
                QStringLiteral("ЧУДЕСНО"),
                QStringLiteral("😝😭😐🙂😊😁😜")};
    }
    return {QStringLiteral("TOPWORK"),
            QStringLiteral("FINEJOB"),
            QStringLiteral("AWESOME"),
            QStringLiteral("COOLJOB"),
            QStringLiteral("URGREAT"),
            QStringLiteral("TOPWORKFINEJOBAWESOME"),
            QStringLiteral("😝😭😐🙂😊😁😜")};
}

// Words are joined without blanks, with capitals marking where each begins, because a blank would
// take up a step of its own. The phrases do not carry Letters::hiddenMarker, so isHidden is false
// for them until it is put in front. As in getLocalizedLetters, any name other than exactly "ru"
// gets the English list.
QStringList getMotivationalPhrases(const QString& localeName) {
    if (localeName == QLatin1String("ru")) {
        return {QStringLiteral("УТебяПолучается"),
                QStringLiteral("УТебяВсёПолучится"),
                QStringLiteral("УТебяВсеПрекрасноПолучается"),
                QStringLiteral("НеСдавайся"),
                QStringLiteral("ЛучшееВпереди"),
                QStringLiteral("ОтличнаяРабота"),
                QStringLiteral("ВпередИСПесней"),
                QStringLiteral("ТыИдёшьКСвоейЦели"),
                QStringLiteral("ЕщёОдинШагКУспеху"),
                QStringLiteral("ТыЛучшеВсех"),
                QStringLiteral("НастройсяНаУспех"),
                QStringLiteral("ЛучшеТебяНиктоНеСправится"),
                QStringLiteral("НеСомневайсяВУспехе"),
                QStringLiteral("ТыСправишься"),
                QStringLiteral("ТыСправишьсяСоСложностями"),
                QStringLiteral("ПомниОЦели"),
                QStringLiteral("ПомниОЦелиИНеСдавайся"),
                QStringLiteral("НеОтступайОтСвоейЦели"),
                QStringLiteral("ПомниЗачемЭтоНужно"),
                QStringLiteral("ТыВсёБлижеКЦели"),
                QStringLiteral("ТыСильнееЛениИНеудач"),
                QStringLiteral("ТыМожешьВсёИДажеБольше")};
    }
    return {QStringLiteral("YouAreTheBest"), QStringLiteral("StepToSuccess"),
            QStringLiteral("TheBestIsYetToCome")};
}

QString getLocalizedDemoImage(bool darkTheme) {
    return darkTheme ? QStringLiteral("assets/demo_dark.webp") : QStringLiteral("assets/demo.webp");
}

QVariantMap AppLocalizations::texts() const {
    QVariantMap result;
    // One index serves both arrays because names and texts are expanded from the same rows in the
    // same order. The map is sorted by key name, so it does not keep the row order.
    for (std::size_t i = 0; i < catalogueKeyCount; ++i)
        result.insert(QString::fromLatin1(catalogueKeyNames[i]), m_texts[i]);
    return result;
}
