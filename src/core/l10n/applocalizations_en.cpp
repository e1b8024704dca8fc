#include "l10n/applocalizations_en.h"

#include "l10n/plural.h"

QString AppLocalizationsEn::localeName() const {
    return QStringLiteral("en");
}

QString AppLocalizationsEn::and_() const {
    return QStringLiteral("and");
}
QString AppLocalizationsEn::application() const {
    return QStringLiteral("Application");
}
QString AppLocalizationsEn::cancel() const {
    return QStringLiteral("Cancel");
}
QString AppLocalizationsEn::changePeriodIsResetProgressHint() const {
    return QStringLiteral("If you change the periodicity, all open progress will be reset!");
}
QString AppLocalizationsEn::changeStartDateIsResetProgressHint() const {
    return QStringLiteral("If you change start date, all open progress will be reset!");
}
QString AppLocalizationsEn::closeWithoutSaving() const {
    return QStringLiteral("Close without saving");
}
QString AppLocalizationsEn::continueWord() const {
    return QStringLiteral("Continue");
}
QString AppLocalizationsEn::delete_() const {
    return QStringLiteral("Delete");
}
QString AppLocalizationsEn::deleteHabitTitle() const {
    return QStringLiteral("Delete habit?");
}
QString AppLocalizationsEn::designer() const {
    return QStringLiteral("Designer");
}
QString AppLocalizationsEn::designerName() const {
    return QStringLiteral("Top Work design team");
}
QString AppLocalizationsEn::developer() const {
    return QStringLiteral("Developer");
}
QString AppLocalizationsEn::developerName() const {
    return QStringLiteral("Top Work team");
}
QString AppLocalizationsEn::discardChangesMessage() const {
    return QStringLiteral("Changes will not be saved");
}
QString AppLocalizationsEn::download() const {
    return QStringLiteral("Download");
}
QString AppLocalizationsEn::dump() const {
    return QStringLiteral("Backup");
}
QString AppLocalizationsEn::dumpInstruction() const {
    return QStringLiteral("Instruction");
}
QString AppLocalizationsEn::dumpRestore() const {
    return QStringLiteral("Restore");
}
QString AppLocalizationsEn::dumpRestoreError() const {
    return QStringLiteral("Error restoring backup");
}
QString AppLocalizationsEn::dumpRestoreMessage() const {
    return QStringLiteral("The backup is ready for recovery. When restoring, all habits and "
                          "settings that are currently on this device will be deleted.");
}
QString AppLocalizationsEn::dumpRestoreSuccess() const {
    return QStringLiteral("Backup restored successfully");
}
QString AppLocalizationsEn::dumpRestoreTitle() const {
    return QStringLiteral("Backup recovery");
}
QString AppLocalizationsEn::dumpRestoreVersionsConflict() const {
    return QStringLiteral("Incompatible backup version");
}
QString AppLocalizationsEn::dumpSave() const {
    return QStringLiteral("Save");
}
QString AppLocalizationsEn::editHabit() const {
    return QStringLiteral("Edit habit");
}
QString AppLocalizationsEn::everyWeekOn() const {
    return QStringLiteral("Every week on ");
}
QString AppLocalizationsEn::futureHabitDeleted() const {
    return QStringLiteral("Planned habit deleted");
}
QString AppLocalizationsEn::futureHabitsListIsEmpty() const {
    return QStringLiteral("Your planned habits will appear here");
}
QString AppLocalizationsEn::gradient() const {
    return QStringLiteral("Background");
}
QString AppLocalizationsEn::habit() const {
    return QStringLiteral("Habit");
}
QString AppLocalizationsEn::habitArchived() const {
    return QStringLiteral("Habit archived");
}
QString AppLocalizationsEn::habitEdited() const {
    return QStringLiteral("Habit edited");
}
QString AppLocalizationsEn::habitExample() const {
    return QStringLiteral("e.g., brushing teeth");
}
QString AppLocalizationsEn::habitReset() const {
    return QStringLiteral("Habit reset");
}
QString AppLocalizationsEn::habitUnarchived() const {
    return QStringLiteral("Habit unarchived");
}
QString AppLocalizationsEn::hiddenMotivationalPhrase() const {
    return QStringLiteral("Hidden motivational phrase");
}
QString AppLocalizationsEn::letters() const {
    return QStringLiteral("Motivating phrase");
}
QString AppLocalizationsEn::motivation() const {
    return QStringLiteral("Motivation");
}
QString AppLocalizationsEn::motivationExample() const {
    return QStringLiteral("e.g., buy yourself a cake");
}
QString AppLocalizationsEn::newHabit() const {
    return QStringLiteral("New habit");
}
QString AppLocalizationsEn::onAndroid() const {
    return QStringLiteral("On Android");
}
QString AppLocalizationsEn::onAndroidText() const {
    return QStringLiteral("Get it on Google Play");
}
QString AppLocalizationsEn::onLinux() const {
    return QStringLiteral("On Linux");
}
QString AppLocalizationsEn::onLinuxText() const {
    return QStringLiteral("Get from Snap Store");
}
QString AppLocalizationsEn::onWeb() const {
    return QStringLiteral("On Web");
}
QString AppLocalizationsEn::onWindows() const {
    return QStringLiteral("On Windows");
}
QString AppLocalizationsEn::pdfTracker() const {
    return QStringLiteral("Printed version of Top Work Tracker");
}
QString AppLocalizationsEn::penalty() const {
    return QStringLiteral("Penalty");
}
QString AppLocalizationsEn::penaltyExample() const {
    return QStringLiteral("e.g., run several kms");
}
QString AppLocalizationsEn::periodicity() const {
    return QStringLiteral("Periodicity");
}
QString AppLocalizationsEn::periodNothing() const {
    return QStringLiteral("Without period");
}
QString AppLocalizationsEn::planForFuture() const {
    return QStringLiteral("Plan for future");
}
QString AppLocalizationsEn::reset() const {
    return QStringLiteral("Reset");
}
QString AppLocalizationsEn::resetOk() const {
    return QStringLiteral("Do penalty");
}
QString AppLocalizationsEn::resetProgressContent() const {
    return QStringLiteral("All open habit's progress will be reset!");
}
QString AppLocalizationsEn::resetTitle() const {
    return QStringLiteral("Reset habit");
}
QString AppLocalizationsEn::save() const {
    return QStringLiteral("Save");
}
QString AppLocalizationsEn::saveChangesMessage() const {
    return QStringLiteral("Save changes?");
}
QString AppLocalizationsEn::startDate() const {
    return QStringLiteral("Start date");
}
QString AppLocalizationsEn::storiesAnonymousUser() const {
    return QStringLiteral("Anonymous user");
}
QString AppLocalizationsEn::storiesComment() const {
    return QStringLiteral("Comment");
}
QString AppLocalizationsEn::storiesCreateStory() const {
    return QStringLiteral("Tell about your habit");
}
QString AppLocalizationsEn::storiesCreateStoryDescription() const {
    return QStringLiteral(
        "Your story will be visible to all Top Work users.\nThe only required field is habit "
        "itself, all other fields are optional.\nYou can select a habit from your habits list.");
}
QString AppLocalizationsEn::storiesFillHabitName() const {
    return QStringLiteral("Enter name of the habit");
}
QString AppLocalizationsEn::storiesHabitMotivation() const {
    return QStringLiteral("Your motivation");
}
QString AppLocalizationsEn::storiesHabitName() const {
    return QStringLiteral("Habit");
}
QString AppLocalizationsEn::storiesListLoading() const {
    return QStringLiteral("Loading... Check internet connection");
}
QString AppLocalizationsEn::storiesMakeHabit() const {
    return QStringLiteral("Create habit");
}
QString AppLocalizationsEn::storiesScreenHint() const {
    return QStringLiteral(
        "This section contains stories from Top Work users. You can also tell about your habit.");
}
QString AppLocalizationsEn::storiesSendStory() const {
    return QStringLiteral("Publish");
}
QString AppLocalizationsEn::storiesStoryCreated() const {
    return QStringLiteral("Story published");
}
QString AppLocalizationsEn::storiesYourContact() const {
    return QStringLiteral("VK, Telegram, etc.");
}
QString AppLocalizationsEn::storiesYourName() const {
    return QStringLiteral("Your name");
}
QString AppLocalizationsEn::truncateStepsCountHint() const {
    return QStringLiteral("By reducing the number of steps, part of the progress may be lost");
}
QString AppLocalizationsEn::version() const {
    return QStringLiteral("Version");
}
QString AppLocalizationsEn::weekends() const {
    return QStringLiteral("weekends");
}
QString AppLocalizationsEn::workingDays() const {
    return QStringLiteral("working days");
}

QString AppLocalizationsEn::motivationIs(const QString& motivation) const {
    return QStringLiteral("Motivation is ") + motivation;
}

QString AppLocalizationsEn::resetMessage(const QString& penalty) const {
    return QStringLiteral("You reset the habit and your penalty is ") + penalty +
           QStringLiteral(". It will be on your conscience.");
}

QString AppLocalizationsEn::pluralInDays(qint64 n) const {
    return Plural::countWithWord("en", n, {QStringLiteral("day"), {}, {}, QStringLiteral("days")});
}

QString AppLocalizationsEn::pluralInWeeks(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("week"), {}, {}, QStringLiteral("weeks")});
}

QString AppLocalizationsEn::pluralTimes(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("time"), {}, {}, QStringLiteral("times")});
}

QString AppLocalizationsEn::pluralInMonth(qint64 n) const {
    return Plural::countWithWord("en", n,
                                 {QStringLiteral("month"), {}, {}, QStringLiteral("months")});
}
