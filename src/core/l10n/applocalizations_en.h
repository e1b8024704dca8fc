/*
 * Declares the English catalogue as a final subclass of AppLocalizations. Callers get its shared
 * instance from AppLocalizations::en() or lookupAppLocalizations() and work through the base
 * reference, so code that shows texts need not know which language is active. localeName() links
 * the class to wording kept elsewhere, and the methods with parameters build their text anew on
 * each call.
 */
#pragma once

#include "l10n/applocalizations.h"

// The English catalogue.
class AppLocalizationsEn final : public AppLocalizations {
public:
    // Has to match the English rows of the weekday tables exactly, or dayOfWeekName and
    // onDayOfWeekName throw. It also makes isRussian() false, which selects the English wording in
    // the composed phrases.
    QString localeName() const override;

    // The trailing underscore is needed because "and" is a reserved token in C++; the interface
    // still uses the key "and".
    QString and_() const override;
    QString application() const override;
    QString cancel() const override;
    QString changePeriodIsResetProgressHint() const override;
    QString changeStartDateIsResetProgressHint() const override;
    QString closeWithoutSaving() const override;
    // Named with a suffix because "continue" is a C++ keyword and cannot name a method.
    QString continueWord() const override;
    // Another reserved word, so the method name differs from the key "delete".
    QString delete_() const override;
    QString deleteHabitTitle() const override;
    QString designer() const override;
    QString designerName() const override;
    QString developer() const override;
    QString developerName() const override;
    QString discardChangesMessage() const override;
    QString download() const override;
    QString dump() const override;
    QString dumpInstruction() const override;
    QString dumpRestore() const override;
    QString dumpRestoreError() const override;
    QString dumpRestoreMessage() const override;
    QString dumpRestoreSuccess() const override;
    QString dumpRestoreTitle() const override;
    QString dumpRestoreVersionsConflict() const override;
    QString dumpSave() const override;
    QString editHabit() const override;
    QString everyWeekOn() const override;
    QString futureHabitDeleted() const override;
    QString futureHabitsListIsEmpty() const override;
    QString gradient() const override;
    QString habit() const override;
    QString habitArchived() const override;
    QString habitEdited() const override;
    QString habitExample() const override;
    QString habitReset() const override;
    QString habitUnarchived() const override;
    QString hiddenMotivationalPhrase() const override;
    QString letters() const override;
    QString motivation() const override;
    QString motivationExample() const override;
    QString newHabit() const override;
    QString onAndroid() const override;
    QString onAndroidText() const override;
    QString onLinux() const override;
    QString onLinuxText() const override;
    QString onWeb() const override;
    QString onWindows() const override;
    QString pdfTracker() const override;
    QString penalty() const override;
    QString penaltyExample() const override;
    QString periodicity() const override;
    QString periodNothing() const override;
    QString planForFuture() const override;
    QString reset() const override;
    QString resetOk() const override;
    QString resetProgressContent() const override;
    QString resetTitle() const override;
    QString save() const override;
    QString saveChangesMessage() const override;
    QString startDate() const override;
    QString storiesAnonymousUser() const override;
    QString storiesComment() const override;
    QString storiesCreateStory() const override;
    QString storiesCreateStoryDescription() const override;
    QString storiesFillHabitName() const override;
    QString storiesHabitMotivation() const override;
    QString storiesHabitName() const override;
    QString storiesListLoading() const override;
    QString storiesMakeHabit() const override;
    QString storiesScreenHint() const override;
    QString storiesSendStory() const override;
    QString storiesStoryCreated() const override;
    QString storiesYourContact() const override;
    QString storiesYourName() const override;
    QString truncateStepsCountHint() const override;
    QString version() const override;
    QString weekends() const override;
    QString workingDays() const override;

    // The argument is joined on unchanged, so a "%1" typed by the user stays as it is.
    QString motivationIs(const QString& motivation) const override;
    QString resetMessage(const QString& penalty) const override;

    // The result already contains the number, so callers must not add it again. The phrase
    // functions call the plural methods only when the count is not 1 and use wording such as "a
    // day" otherwise.
    QString pluralInDays(qint64 n) const override;
    QString pluralInWeeks(qint64 n) const override;
    QString pluralTimes(qint64 n) const override;
    // Supplies the ending of periodTimesInMonthQ: for 3 it gives "3 months", which becomes "Once
    // in 3 months".
    QString pluralInMonth(qint64 n) const override;
};
