#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <stdexcept>

// The message catalogue: every user-visible text of one language.
//
// Keys that are C++ keywords or alternative tokens carry a trailing underscore (`and_`, `delete_`).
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

    // Every plain text by its key name ("and" for and_(), "delete" for delete_()), so that the
    // interface can bind to them without one accessor per key.
    QVariantMap texts() const;

    virtual QString and_() const = 0;
    virtual QString application() const = 0;
    virtual QString cancel() const = 0;
    virtual QString changePeriodIsResetProgressHint() const = 0;
    virtual QString changeStartDateIsResetProgressHint() const = 0;
    virtual QString closeWithoutSaving() const = 0;
    virtual QString continueWord() const = 0;
    virtual QString delete_() const = 0;
    virtual QString deleteHabitTitle() const = 0;
    virtual QString designer() const = 0;
    virtual QString designerName() const = 0;
    virtual QString developer() const = 0;
    virtual QString developerName() const = 0;
    virtual QString discardChangesMessage() const = 0;
    virtual QString download() const = 0;
    virtual QString dump() const = 0;
    virtual QString dumpInstruction() const = 0;
    virtual QString dumpRestore() const = 0;
    virtual QString dumpRestoreError() const = 0;
    virtual QString dumpRestoreMessage() const = 0;
    virtual QString dumpRestoreSuccess() const = 0;
    virtual QString dumpRestoreTitle() const = 0;
    virtual QString dumpRestoreVersionsConflict() const = 0;
    virtual QString dumpSave() const = 0;
    virtual QString editHabit() const = 0;
    virtual QString everyWeekOn() const = 0;
    virtual QString futureHabitDeleted() const = 0;
    virtual QString futureHabitsListIsEmpty() const = 0;
    virtual QString gradient() const = 0;
    virtual QString habit() const = 0;
    virtual QString habitArchived() const = 0;
    virtual QString habitEdited() const = 0;
    virtual QString habitExample() const = 0;
    virtual QString habitReset() const = 0;
    virtual QString habitUnarchived() const = 0;
    virtual QString hiddenMotivationalPhrase() const = 0;
    virtual QString letters() const = 0;
    virtual QString motivation() const = 0;
    virtual QString motivationExample() const = 0;
    virtual QString newHabit() const = 0;
    virtual QString onAndroid() const = 0;
    virtual QString onAndroidText() const = 0;
    virtual QString onLinux() const = 0;
    virtual QString onLinuxText() const = 0;
    virtual QString onWeb() const = 0;
    virtual QString onWindows() const = 0;
    virtual QString pdfTracker() const = 0;
    virtual QString penalty() const = 0;
    virtual QString penaltyExample() const = 0;
    virtual QString periodicity() const = 0;
    virtual QString periodNothing() const = 0;
    virtual QString planForFuture() const = 0;
    virtual QString reset() const = 0;
    virtual QString resetOk() const = 0;
    virtual QString resetProgressContent() const = 0;
    virtual QString resetTitle() const = 0;
    virtual QString save() const = 0;
    virtual QString saveChangesMessage() const = 0;
    virtual QString startDate() const = 0;
    virtual QString storiesAnonymousUser() const = 0;
    virtual QString storiesComment() const = 0;
    virtual QString storiesCreateStory() const = 0;
    virtual QString storiesCreateStoryDescription() const = 0;
    virtual QString storiesFillHabitName() const = 0;
    virtual QString storiesHabitMotivation() const = 0;
    virtual QString storiesHabitName() const = 0;
    virtual QString storiesListLoading() const = 0;
    virtual QString storiesMakeHabit() const = 0;
    virtual QString storiesScreenHint() const = 0;
    virtual QString storiesSendStory() const = 0;
    virtual QString storiesStoryCreated() const = 0;
    virtual QString storiesYourContact() const = 0;
    virtual QString storiesYourName() const = 0;
    virtual QString truncateStepsCountHint() const = 0;
    virtual QString version() const = 0;
    virtual QString weekends() const = 0;
    virtual QString workingDays() const = 0;

    // "Motivation is " followed by the motivation.
    virtual QString motivationIs(const QString& motivation) const = 0;
    // The reset message naming the penalty.
    virtual QString resetMessage(const QString& penalty) const = 0;

    // n, a blank and the word in the plural form the language's rules select for n.
    virtual QString pluralInDays(qint64 n) const = 0;
    virtual QString pluralInWeeks(qint64 n) const = 0;
    virtual QString pluralTimes(qint64 n) const = 0;
    virtual QString pluralInMonth(qint64 n) const = 0;

protected:
    AppLocalizations() = default;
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
