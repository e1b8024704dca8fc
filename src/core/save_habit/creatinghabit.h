#pragma once

#include "entity/gdate.h"
#include "entity/habit.h"
#include "entity/habitperiod.h"
#include "entity/habitreminder.h"
#include "save_habit/creatingperiod.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class AppLocalizations;
class SaveHabitCallbacks;

// The habit editor's form: what the user has typed so far, for a new habit or over an existing
// one, and the answers the editor needs before it turns the form into a habit.
class CreatingHabit {
public:
    static constexpr int maxNameLength = 128;
    static constexpr int maxMotivationLength = 256;
    static constexpr int minStepsCount = 1;
    static constexpr int maxStepsCount = 100;
    static constexpr int defaultStepsCount = 21;
    // A new habit's reminder: day 30 is past the end of every shorter period, so fitting it to
    // the chosen period lands on that period's last day.
    static constexpr int defaultReminderDay = 30;
    static constexpr Time defaultReminderTime{20, 0};

    using IdIssuer = std::function<qint64()>;

    // Edit mode when `habit` is given (the issuers are not called); otherwise a new habit with
    // defaults, the prefilled texts cut to their field lengths and ids taken from the issuers.
    // `localeName` is the active catalogue's language code; it picks the default letters word.
    static CreatingHabit fromHabit(const IdIssuer& nextHabitId, const IdIssuer& nextReminderId,
                                   const std::optional<Habit>& habit, const QString& localeName,
                                   const std::optional<QString>& motivation = std::nullopt,
                                   const std::optional<QString>& name = std::nullopt);
    static CreatingHabit fromHabit(SaveHabitCallbacks& callbacks, const std::optional<Habit>& habit,
                                   const QString& localeName,
                                   const std::optional<QString>& motivation = std::nullopt,
                                   const std::optional<QString>& name = std::nullopt);

    // The habit being edited; none for a new habit.
    const std::optional<Habit>& initialHabit() const { return m_initialHabit; }
    bool isEditMode() const { return m_initialHabit.has_value(); }
    qint64 id() const { return m_id; }

    // Texts as typed, untrimmed; trimming happens when the habit is built.
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& motivation() const { return m_motivation; }
    void setMotivation(const QString& motivation) { m_motivation = motivation; }
    const QString& penalty() const { return m_penalty; }
    void setPenalty(const QString& penalty) { m_penalty = penalty; }

    // The start as chosen; what is saved is validStart().
    const GDate& start() const { return m_start; }
    void setStart(const GDate& start) { m_start = start; }

    // One instance of every kind in selector order. The slots never change kind: a kind's values
    // are written through creatingPeriod<Kind>() and survive switching the selection away and
    // back.
    const CreatingPeriods& creatingPeriodTypes() const { return m_creatingPeriodTypes; }
    template <typename Kind> Kind& creatingPeriod() {
        return *m_creatingPeriodTypes[CreatingPeriod::indexOf<Kind>()].template as<Kind>();
    }
    template <typename Kind> const Kind& creatingPeriod() const {
        return *m_creatingPeriodTypes[CreatingPeriod::indexOf<Kind>()].template as<Kind>();
    }
    int creatingPeriodTypeIndex() const { return m_creatingPeriodTypeIndex; }
    // An index outside the selector is refused and logged.
    void setCreatingPeriodTypeIndex(int index);
    template <typename Kind> void selectCreatingPeriod() {
        setCreatingPeriodTypeIndex(CreatingPeriod::indexOf<Kind>());
    }

    // As typed; 0 when the field holds no number.
    int stepsCount() const { return m_stepsCount; }
    void setStepsCount(int stepsCount) { m_stepsCount = stepsCount; }

    // As taken at construction; the editor only fits them to the period (remindersToShow()).
    const QList<HabitReminder>& reminders() const { return m_reminders; }

    int gradientIndex() const { return m_gradientIndex; }
    // An index outside the gradient table is refused and logged.
    void setGradientIndex(int gradientIndex);

    // The letters word, or the hidden marker followed by a phrase.
    const QString& letters() const { return m_letters; }
    void setLetters(const QString& letters) { m_letters = letters; }
    bool isLettersHidden() const;
    // Stores the phrase, in upper case, behind the hidden marker.
    void setHiddenPhrase(const QString& phrase);

    const CreatingPeriod& selectedCreatingPeriod() const {
        return m_creatingPeriodTypes[m_creatingPeriodTypeIndex];
    }
    // The selected kind's period; none while its typed values do not form one.
    std::optional<HabitPeriod> period() const;
    // The start date that is saved: for chosen weekdays, the last due weekday on or before start.
    GDate validStart() const;
    // The text of the start-date field.
    QString startDateString(const AppLocalizations& l10n) const;

    bool canSave() const;
    // Whether leaving the form would lose anything; a new form always counts as changed.
    bool isHaveChanges() const;
    // Edit mode only; an invalid selection counts as changed.
    bool isPeriodChanged() const;
    bool isStartDateChanged() const;
    // Whether saving clears the edited habit's progress.
    bool isChangeToResetProgress() const { return isPeriodChanged() || isStartDateChanged(); }
    // Whether saving drops progress beyond the new steps count.
    bool isProgressTruncated() const;

    bool isStartDateFieldVisible() const {
        return selectedCreatingPeriod().isStartDateFieldVisible();
    }
    bool canShowSelectStartDate() const {
        return selectedCreatingPeriod().canShowSelectStartDate();
    }
    bool isStartDateAllowed(const GDate& date) const {
        return selectedCreatingPeriod().isStartDateAllowed(date);
    }

    // The reminders fitted to the selected period, worked out afresh from reminders() each time,
    // so selecting the old period again brings a reminder back as it was. Ids and times are kept.
    QList<HabitReminder> remindersToShow() const;

    // The habit to save; none (and a log line) while canSave() is false.
    std::optional<Habit> getResultingHabit() const;

    QString toString() const;

private:
    CreatingHabit() = default;

    std::optional<Habit> m_initialHabit;
    qint64 m_id = 0;
    QString m_name;
    QString m_motivation;
    QString m_penalty;
    GDate m_start;
    CreatingPeriods m_creatingPeriodTypes = createDefaultCreatingPeriods();
    int m_creatingPeriodTypeIndex = 0;
    int m_stepsCount = defaultStepsCount;
    QList<HabitReminder> m_reminders;
    int m_gradientIndex = 0;
    QString m_letters;
};

QDebug operator<<(QDebug debug, const CreatingHabit& creatingHabit);
