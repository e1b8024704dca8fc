/*
 * Turns a habit into editable form values and the form back into a habit. One factory fills the
 * form, either from a stored habit or from defaults, and setters change it from there. Period,
 * start date and reminders are not corrected in place: period(), validStart() and
 * remindersToShow() work them out from the raw values on each call, so a choice can be undone
 * without loss. getResultingHabit() combines these answers once canSave() agrees, and the change
 * checks compare them with the initial habit.
 */
#include "save_habit/creatinghabit.h"

#include "entity/gradients.h"
#include "entity/progress.h"
#include "l10n/applocalizations.h"
#include "save_habit/savehabitcallbacks.h"
#include "startup/logutil.h"
#include "utils/stringx.h"

#include <QDebug>
#include <algorithm>

namespace {
// The first n UTF-16 units, one less when the cut would leave half of a surrogate pair: a lone
// surrogate is not text and would not survive the store's UTF-8 file.
QString cutText(const QString& text, qsizetype n) {
    QString result = StringX::take(text, n);
    // The size test limits this to text that was really cut. With n = 128 and a pair at positions
    // 127 and 128, the cut keeps only the first half, and dropping it leaves 127 units.
    if (result.size() < text.size() && !result.isEmpty() && result.back().isHighSurrogate())
        result.chop(1);
    return result;
}

// The outer optional is always filled, and only the inner one is empty for blank text. That lets
// copy() tell a cleared text from a field that was not given.
std::optional<std::optional<QString>> trimmedOrNone(const QString& text) {
    return std::optional<std::optional<QString>>(std::in_place, StringX::trimToNull(text));
}

// Keeps a reminder's id and time and changes only its kind or day. A reminder tied to a day stays
// so only under a period it can apply to; otherwise it becomes daily.
HabitReminder fitReminder(const HabitReminder& reminder, const HabitPeriod& period) {
    return reminder.map(
        [](const HabitReminderDaily& r) -> HabitReminder { return r; },
        [&](const HabitReminderAtDayOfPeriod& r) -> HabitReminder {
            const HabitReminderDaily daily(r.id(), r.time());
            return period.map(
                [&](const HabitPeriodSeveralInDays& p) -> HabitReminder {
                    // A one-day period has only offset 0, so the reminder becomes daily. For
                    // longer ones the day is capped: day 30 in a 7-day period becomes min(30, 6) =
                    // 6, the last day.
                    if (p.days() == 1)
                        return daily;
                    // Day offsets run from 0 to days - 1 within one period.
                    return HabitReminderAtDayOfPeriod(r.id(), std::min(r.day(), p.days() - 1),
                                                      r.time());
                },
                [&](const HabitPeriodDaysOfWeek&) -> HabitReminder { return daily; },
                [&](const HabitPeriodMonths&) -> HabitReminder { return r; },
                [&](const HabitPeriodNothing&) -> HabitReminder { return daily; });
        },
        [&](const HabitReminderAtDayOfWeek& r) -> HabitReminder {
            // A weekday reminder is kept for chosen weekdays and for HabitPeriodNothing. The
            // latter differs from the case above, where a day-of-period reminder becomes daily.
            const HabitReminderDaily daily(r.id(), r.time());
            return period.map(
                [&](const HabitPeriodSeveralInDays&) -> HabitReminder { return daily; },
                [&](const HabitPeriodDaysOfWeek&) -> HabitReminder { return r; },
                [&](const HabitPeriodMonths&) -> HabitReminder { return daily; },
                [&](const HabitPeriodNothing&) -> HabitReminder { return r; });
        });
}
} // namespace

CreatingHabit CreatingHabit::fromHabit(const IdIssuer& nextHabitId, const IdIssuer& nextReminderId,
                                       const std::optional<Habit>& habit, const QString& localeName,
                                       const std::optional<QString>& motivation,
                                       const std::optional<QString>& name) {
    CreatingHabit result;
    if (habit) {
        result.m_initialHabit = habit;
        result.m_id = habit->id();
        result.m_name = habit->name();
        result.m_motivation = habit->motivationText();
        result.m_penalty = habit->penaltyText();
        result.m_start = habit->start();
        const CreatingPeriod kind = CreatingPeriod::fromHabitPeriod(habit->period());
        // Only the slot of the habit's own kind is replaced; the others keep their defaults for a
        // later switch. Using the kind's index for both slot and selection keeps each slot tied to
        // its kind, which creatingPeriod() relies on when it dereferences its cast.
        result.m_creatingPeriodTypes[kind.index()] = kind;
        result.m_creatingPeriodTypeIndex = kind.index();
        result.m_stepsCount = habit->stepsCount();
        result.m_reminders = habit->reminders();
        // A stored index of no gradient is shown, and saved once edited, as the first gradient.
        result.m_gradientIndex = shownGradientIndex(habit->gradientIndex());
        result.m_letters = habit->letters();
        return result;
    }

    // The id is drawn first because the gradient below is derived from it. The second modulo there
    // keeps the index in range for a negative id: if there were 10 gradients, -3 would give -3,
    // then 7.
    result.m_id = nextHabitId();
    result.m_name = cutText(name.value_or(QString()), maxNameLength);
    result.m_motivation = cutText(motivation.value_or(QString()), maxMotivationLength);
    result.m_penalty = QString();
    result.m_start = GDate::today();
    result.m_creatingPeriodTypeIndex = CreatingPeriod::indexOf<CreatingPeriodDaily>();
    result.m_stepsCount = defaultStepsCount;
    // The day is stored unfitted. Under the initially selected daily kind it only takes effect
    // once remindersToShow() has fitted it.
    result.m_reminders = {
        HabitReminderAtDayOfPeriod(nextReminderId(), defaultReminderDay, defaultReminderTime)};
    // Consecutive new habits get different colours without the user choosing one.
    result.m_gradientIndex =
        int(((result.m_id % gradientsCount) + gradientsCount) % gradientsCount);
    // value(0) gives an empty string instead of reading out of range when the locale has no words.
    result.m_letters = getLocalizedLetters(localeName).value(0);
    return result;
}

CreatingHabit CreatingHabit::fromHabit(SaveHabitCallbacks& callbacks,
                                       const std::optional<Habit>& habit, const QString& localeName,
                                       const std::optional<QString>& motivation,
                                       const std::optional<QString>& name) {
    // The issuers are used only during this call and are not stored in the form, so capturing
    // `callbacks` by reference is enough.
    return fromHabit([&callbacks] { return callbacks.getNextHabitId(); },
                     [&callbacks] { return callbacks.getNextHabitReminderId(); }, habit, localeName,
                     motivation, name);
}

void CreatingHabit::setCreatingPeriodTypeIndex(int index) {
    // selectedCreatingPeriod() indexes the slots without a check, so this guard is what keeps that
    // access in range. A refused index leaves the selection as it was.
    if (index < 0 || index >= CreatingPeriod::kindsCount) {
        LogUtil::d(QStringLiteral("CreatingHabit: period kind index %1 refused").arg(index));
        return;
    }
    m_creatingPeriodTypeIndex = index;
}

void CreatingHabit::setGradientIndex(int gradientIndex) {
    if (gradientIndex < 0 || gradientIndex >= gradientsCount) {
        LogUtil::d(QStringLiteral("CreatingHabit: gradient index %1 refused").arg(gradientIndex));
        return;
    }
    m_gradientIndex = gradientIndex;
}

bool CreatingHabit::isLettersHidden() const {
    return Letters::isHidden(m_letters);
}

void CreatingHabit::setHiddenPhrase(const QString& phrase) {
    // Only the phrase is upper-cased, not the marker, so that isLettersHidden() can still
    // recognise it. An empty phrase stores the marker alone.
    m_letters = Letters::hiddenMarker + phrase.toUpper();
}

std::optional<HabitPeriod> CreatingHabit::period() const {
    return selectedCreatingPeriod().createPeriod();
}

GDate CreatingHabit::validStart() const {
    const std::optional<HabitPeriod> p = period();
    if (!p)
        return m_start;
    const auto* daysOfWeek = p->as<HabitPeriodDaysOfWeek>();
    // Other kinds of period, and a period without weekdays, give nothing to align to, so the
    // chosen date stands.
    if (!daysOfWeek || daysOfWeek->dows().isEmpty())
        return m_start;
    // An edited habit whose stored start is not a due weekday (sample habits, older data) already
    // begins its first step on the due weekday before it; moving the start there would change
    // nothing but would count as a new start and wipe the progress of an untouched date.
    if (m_initialHabit && m_start == m_initialHabit->start() && *p == m_initialHabit->period())
        return m_start;
    // Seven steps, counting the start itself, cover each weekday once. With only Monday chosen and
    // a Thursday start, steps 0 to 2 find nothing and step 3 returns the Monday.
    for (int back = 0; back < 7; ++back) {
        const GDate day = m_start.subtractDays(back);
        if (daysOfWeek->dows().contains(day.dayOfWeek()))
            return day;
    }
    return m_start;
}

QString CreatingHabit::startDateString(const AppLocalizations& l10n) const {
    // Shows the date that would be saved, so a start moved back to a due weekday is visible before
    // saving.
    const GDate date = validStart();
    const QString pretty = StringX::capitalFirst(date.toPrettyFormattedString(l10n));
    const std::optional<QString> customName = date.toCustomDateName(l10n);
    // Asks the selected kind rather than period(), which may be empty while no weekday is chosen;
    // the prompt below is needed in just that state.
    const auto* daysOfWeek = selectedCreatingPeriod().as<CreatingPeriodDaysOfWeek>();
    if (!daysOfWeek) {
        if (!customName)
            return pretty;
        return pretty + QStringLiteral(" (") + *customName + QLatin1Char(')');
    }
    if (daysOfWeek->isEmpty()) {
        return l10n.isRussian() ? QStringLiteral("Выберите дни недели")
                                : QStringLiteral("Choose days of week");
    }
    // The brackets hold "custom name, weekday" when the date has a custom name and the weekday
    // alone otherwise.
    QString inBrackets = customName ? *customName + QStringLiteral(", ") : QString();
    inBrackets += AppLocalizationsX::dayOfWeekName(l10n, date.dayOfWeek());
    return pretty + QStringLiteral(" (") + inBrackets + QLatin1Char(')');
}

bool CreatingHabit::canSave() const {
    // The name is tested trimmed because it is saved trimmed, so spaces alone do not count. Both
    // step limits are allowed: 1 and 100 pass, 0 from an empty field does not.
    return !m_name.trimmed().isEmpty() && selectedCreatingPeriod().isValid() &&
           m_stepsCount >= minStepsCount && m_stepsCount <= maxStepsCount;
}

bool CreatingHabit::isHaveChanges() const {
    // The canSave() test has to come first: without it the dereference below could hit an empty
    // result.
    if (!m_initialHabit || !canSave())
        return true;
    return *getResultingHabit() != *m_initialHabit;
}

bool CreatingHabit::isPeriodChanged() const {
    if (!m_initialHabit)
        return false;
    const std::optional<HabitPeriod> p = period();
    return !p || *p != m_initialHabit->period();
}

bool CreatingHabit::isStartDateChanged() const {
    // Compares the aligned start, not the typed one. For a habit due on Mondays that starts on a
    // Monday, picking the Wednesday after it leads back to the same Monday and counts as no
    // change.
    return m_initialHabit && validStart() != m_initialHabit->start();
}

bool CreatingHabit::isProgressTruncated() const {
    if (!m_initialHabit)
        return false;
    const int lastStep = ProgressX::lastNotClosedStep(*m_initialHabit);
    // Steps are compared as counted from 0: with 21 steps the last index is 20, so a last step of
    // 20 is kept and 21 means truncation. A negative value means there is no such step.
    return lastStep >= 0 && lastStep >= m_stepsCount;
}

QList<HabitReminder> CreatingHabit::remindersToShow() const {
    const std::optional<HabitPeriod> p = period();
    if (!p)
        return m_reminders;
    QList<HabitReminder> result;
    result.reserve(m_reminders.size());
    for (const HabitReminder& reminder : m_reminders) {
        // The range check must follow the fitting, or a default day of 30 would be judged against
        // a short period before being capped. Fitting caps only from above, so a negative day is
        // left for the check.
        const HabitReminder fitted = fitReminder(reminder, *p);
        // A damaged stored reminder is not shown, so saving the form leaves it out.
        if (!fitted.isInRange(*p)) {
            LogUtil::d(QStringLiteral("CreatingHabit: reminder %1 is out of range and is dropped")
                           .arg(reminder.id()));
            continue;
        }
        result.append(fitted);
    }
    return result;
}

std::optional<Habit> CreatingHabit::getResultingHabit() const {
    if (!canSave()) {
        LogUtil::d(QStringLiteral("CreatingHabit: no habit from a form that cannot be saved"));
        return std::nullopt;
    }
    // Relies on canSave() having found the selected kind valid: isValid() and createPeriod() must
    // agree, or this dereferences an empty optional.
    const HabitPeriod newPeriod = *period();
    // A new habit is built whole with no progress, while an edit starts from the stored habit, so
    // fields the form does not hold are carried over.
    if (!m_initialHabit) {
        return Habit({
            .id = m_id,
            .name = m_name.trimmed(),
            .motivation = StringX::trimToNull(m_motivation),
            .penalty = StringX::trimToNull(m_penalty),
            .start = validStart(),
            .finish = std::nullopt,
            .progress = {},
            .maxProgressFraction = 0.0,
            .period = newPeriod,
            .stepsCount = m_stepsCount,
            .gradientIndex = m_gradientIndex,
            .reminders = remindersToShow(),
            .letters = m_letters,
            .archived = false,
        });
    }
    // The habit's own operations decide what happens to the progress: each leaves the habit as
    // it is when its value did not change.
    return m_initialHabit
        ->copy({
            .name = m_name.trimmed(),
            .motivation = trimmedOrNone(m_motivation),
            .penalty = trimmedOrNone(m_penalty),
            .gradientIndex = m_gradientIndex,
            .reminders = remindersToShow(),
            .letters = m_letters,
        })
        .changePeriod(newPeriod)
        .changeStartDate(validStart())
        .changeStepsCount(m_stepsCount);
}

QString CreatingHabit::toString() const {
    const auto text = [](const auto& item) { return item.toString(); };
    // All values go into a single arg() call, which replaces the markers in one pass. With chained
    // calls, a "%1" typed into the name could be taken for a marker.
    return QStringLiteral("CreatingHabit{initialHabit: %1, id: %2, name: %3, motivation: %4, "
                          "penalty: %5, start: %6, creatingPeriodTypes: %7, "
                          "creatingPeriodTypeIndex: %8, stepsCount: %9, reminders: %10, "
                          "gradientIndex: %11, letters: %12}")
        .arg(m_initialHabit ? m_initialHabit->toString() : QStringLiteral("null"),
             QString::number(m_id), m_name, m_motivation, m_penalty, m_start.toString(),
             StringX::bracketed(m_creatingPeriodTypes, text),
             QString::number(m_creatingPeriodTypeIndex), QString::number(m_stepsCount),
             StringX::bracketed(m_reminders, text), QString::number(m_gradientIndex), m_letters);
}

QDebug operator<<(QDebug debug, const CreatingHabit& creatingHabit) {
    // Restores the stream's settings on return, so noquote() and nospace() do not affect what the
    // caller prints next.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << creatingHabit.toString();
    return debug;
}
