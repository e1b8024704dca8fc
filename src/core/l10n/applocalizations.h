#pragma once

#include "l10n/catalogue.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <array>
#include <cstddef>
#include <stdexcept>

// Every plain text of the catalogue, in the order of its rows.
enum class CatalogueKey : int {
#define TOPWORK_CATALOGUE_ENUMERATOR(accessor, key, english, russian) accessor,
    TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_ENUMERATOR)
#undef TOPWORK_CATALOGUE_ENUMERATOR
};

#define TOPWORK_CATALOGUE_COUNT(accessor, key, english, russian) +1
inline constexpr std::size_t catalogueKeyCount = 0 TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_COUNT);
#undef TOPWORK_CATALOGUE_COUNT

// The key names the interface binds to ("and" for CatalogueKey::and_), indexed by CatalogueKey.
inline constexpr std::array<const char*, catalogueKeyCount> catalogueKeyNames{
#define TOPWORK_CATALOGUE_KEY_NAME(accessor, key, english, russian) #key,
    TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_KEY_NAME)
#undef TOPWORK_CATALOGUE_KEY_NAME
};

// The message catalogue: every user-visible text of one language. The plain texts come from the
// rows of l10n/catalogue.h; texts with arguments and plural rules are code in each language.
class AppLocalizations {
public:
    virtual ~AppLocalizations() = default;
    AppLocalizations(const AppLocalizations&) = delete;
    AppLocalizations& operator=(const AppLocalizations&) = delete;

    // The canonical locale name of the catalogue: "en" or "ru".
    virtual QString localeName() const = 0;
    // Texts kept outside the catalogue pick their language with this.
    bool isRussian() const { return localeName() == QLatin1String("ru"); }

    // Shared instances; the catalogues hold no state, so one of each serves the whole program.
    static const AppLocalizations& en();
    static const AppLocalizations& ru();

    // A plain text; empty for a value outside CatalogueKey.
    QString text(CatalogueKey key) const {
        const auto index = static_cast<std::size_t>(key);
        return index < catalogueKeyCount ? m_texts[index] : QString();
    }

    // Every plain text by its key name ("and" for and_(), "delete" for delete_()).
    QVariantMap texts() const;

#define TOPWORK_CATALOGUE_ACCESSOR(accessor, key, english, russian)                                \
    QString accessor() const {                                                                     \
        return m_texts[static_cast<std::size_t>(CatalogueKey::accessor)];                          \
    }
    TOPWORK_CATALOGUE_TEXTS(TOPWORK_CATALOGUE_ACCESSOR)
#undef TOPWORK_CATALOGUE_ACCESSOR

    // "Motivation is " followed by the motivation.
    virtual QString motivationIs(const QString& motivation) const = 0;
    // The reset message naming the penalty.
    virtual QString resetMessage(const QString& penalty) const = 0;

    // n, a blank and the word in the plural form the language's rules select for n.
    virtual QString pluralInDays(qint64 n) const = 0;
    virtual QString pluralInWeeks(qint64 n) const = 0;
    virtual QString pluralTimes(qint64 n) const = 0;
    virtual QString pluralInMonth(qint64 n) const = 0;

    // One language's column of the plain texts, indexed by CatalogueKey.
    using Texts = std::array<QString, catalogueKeyCount>;

protected:
    explicit AppLocalizations(const Texts& texts)
        : m_texts(texts) {}

private:
    const Texts& m_texts;
};

// Raised when a catalogue is asked for a language the program does not ship.
class UnsupportedLocaleError : public std::runtime_error {
public:
    explicit UnsupportedLocaleError(const QString& localeName);
};

// The supported languages, in order of preference: "en", "ru".
QStringList supportedLanguages();

// The language code of a locale name ("ru_RU", "ru-RU", "iw") with deprecated codes replaced by
// their current ones ("iw" -> "he"); lower case.
QString normalizedLanguageCode(const QString& localeName);

// Whether a catalogue exists for the locale's language.
bool isSupported(const QString& localeName);

// The catalogue for the locale's language; throws UnsupportedLocaleError for any other language.
const AppLocalizations& lookupAppLocalizations(const QString& localeName);

// The language the window starts in: an explicitly chosen supported language wins; otherwise the
// system language when it is supported, else English.
QString chooseLanguage(const QString& systemLocaleName, const QString& chosenLanguage = {});

// Phrases composed from the catalogue's texts.
namespace AppLocalizationsX {
// "Once in a day", "3 times in 2 days"; "Раз в день", "2 раза в 5 дней".
QString periodTimesInDaysQ(const AppLocalizations& l10n, int times, int days);
// "Once in a week", "2 times in 3 weeks"; "Раз в неделю", "2 раза в 3 недели".
QString periodTimesInWeeksQ(const AppLocalizations& l10n, int times, int weeks);
// "Once in a month", "Once in 3 months"; "Раз в месяц", "Раз в 3 месяца".
QString periodTimesInMonthQ(const AppLocalizations& l10n, int months);
// Weekday 1 = Monday .. 7 = Sunday; any other value throws std::out_of_range.
QString dayOfWeekName(const AppLocalizations& l10n, int dow);
// "Mondays" / "понедельникам", as in "Every week on Mondays"; throws std::out_of_range too.
QString onDayOfWeekName(const AppLocalizations& l10n, int dow);
} // namespace AppLocalizationsX

// Words offered as a habit's letters word; the first is the default for new habits.
QStringList getLocalizedLetters(const QString& localeName);

// Phrases one of which becomes a hidden letters word.
QStringList getMotivationalPhrases(const QString& localeName);

// Asset path of the demo picture; it depends on the theme only.
QString getLocalizedDemoImage(bool darkTheme);
