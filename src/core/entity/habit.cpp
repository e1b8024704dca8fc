/*
 * Answers which steps of a habit may be clicked or reset, and builds the changed habit for each
 * operation. The period turns the start date into step indexes and back, while ProgressX counts
 * and edits the items in the progress list. Each change runs through copy() and leaves the habit
 * it was called on untouched, so a caller has to keep the returned one. onStepClicked() and
 * reset() check their own condition first; when it fails they log the habit and return it
 * unchanged.
 */
#include "habit.h"

#include "startup/logutil.h"
#include "utils/stringx.h"

#include <QDebug>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
QString optionalText(const std::optional<QString>& text) {
    return text ? *text : QStringLiteral("null");
}

// Whole numbers keep a ".0" so that the fraction reads as a real number in the log.
QString realText(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Turns 1 into "1.0" and leaves 0.5, exponent forms such as 1e+20, "inf" and "nan" as they
    // are.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) &&
        !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

} // namespace

// Nothing is checked or corrected here, so a step count of zero or below reaches the other methods
// as given.
Habit::Habit(HabitFields fields)
    : m_id(fields.id)
    , m_name(std::move(fields.name))
    , m_motivation(std::move(fields.motivation))
    , m_penalty(std::move(fields.penalty))
    , m_start(fields.start)
    , m_finish(fields.finish)
    , m_progress(std::move(fields.progress))
    , m_maxProgressFraction(fields.maxProgressFraction)
    , m_period(std::move(fields.period))
    , m_stepsCount(fields.stepsCount)
    , m_gradientIndex(fields.gradientIndex)
    , m_reminders(std::move(fields.reminders))
    , m_letters(std::move(fields.letters))
    , m_archived(fields.archived)
    , m_isDeleted(fields.isDeleted) {}

// The count of open steps matters only without a calendar, where it is itself the answer. The
// result is not clamped: it can be negative while the start date lies ahead, and greater than the
// last index once the time of the last step is over.
int Habit::todayStep() const {
    return m_period.todayStep(m_start, openSteps());
}

// With 21 steps and today at step 30, steps 0 to 20 are active. While todayStep() is negative none
// is, because the index must also be at least 0.
bool Habit::isStepActive(int i) const {
    if (m_archived)
        return false;
    if (m_period.is<HabitPeriodNothing>()) {
        // The next step to open, or the last one opened so that it can be closed again. A
        // finished habit has no next step: the progress never grows past the step count.
        const int open = openSteps();
        // With 2 of 5 steps open, steps 1 and 2 are active; with all 5 open only step 4 is, since
        // index 5 fails the bound.
        return i >= 0 && i < m_stepsCount && (open == i || open == i + 1);
    }
    // Today's and every earlier step stay changeable; past the last step, the last one does.
    return i >= 0 && i <= std::min(todayStep(), m_stepsCount - 1);
}

bool Habit::canReset() const {
    if (m_archived)
        return false;
    if (m_period.is<HabitPeriodNothing>()) {
        const int open = openSteps();
        // With 5 steps this holds for 1 to 4 open ones: none open leaves nothing to drop, and all
        // open means finished.
        return open >= 1 && open <= m_stepsCount - 1;
    }
    if (isFinished())
        return false;
    const int today = todayStep();
    // Indexes start at 0, so today is also the number of earlier steps. With today at step 5 and a
    // run of 3 open steps before it, 3 < 5 shows a gap and the reset is offered.
    return ProgressX::pastFullyOpenSteps(*this, today) < today;
}

// An absent change falls back to the current value. A field added to Habit has to be listed here
// too, or each change would put it back to the default in HabitFields. The initializers must keep
// the order of that struct.
Habit Habit::copy(const HabitChanges& changes) const {
    return Habit(HabitFields{
        .id = m_id,
        .name = changes.name.value_or(m_name),
        .motivation = changes.motivation.value_or(m_motivation),
        .penalty = changes.penalty.value_or(m_penalty),
        .start = changes.start.value_or(m_start),
        .finish = std::nullopt,
        .progress = changes.progress.value_or(m_progress),
        .maxProgressFraction = changes.maxProgressFraction.value_or(m_maxProgressFraction),
        .period = changes.period.value_or(m_period),
        .stepsCount = changes.stepsCount.value_or(m_stepsCount),
        .gradientIndex = changes.gradientIndex.value_or(m_gradientIndex),
        .reminders = changes.reminders.value_or(m_reminders),
        .letters = changes.letters.value_or(m_letters),
        .archived = changes.archived.value_or(m_archived),
        .isDeleted = changes.isDeleted.value_or(m_isDeleted),
    });
}

Habit Habit::onStepClicked(int i) const {
    if (!isStepActive(i)) {
        LogUtil::d(QStringLiteral("Clicked step is not active! ") + QString::number(i) +
                   QLatin1Char(' ') + toString());
        return *this;
    }
    // Only the progress is replaced. The best fraction is not raised here; reset() takes the
    // current one into account before it drops progress.
    return copy({.progress = ProgressX::incrementStep(*this, i)});
}

Habit Habit::reset() const {
    if (!canReset()) {
        LogUtil::d(QStringLiteral("Can't reset! ") + toString());
        return *this;
    }
    // The best result so far survives the reset.
    const double maxFraction = std::max(m_maxProgressFraction, openFraction());
    // Without a calendar no run leads up to today, so all progress goes and the habit begins again
    // today.
    if (m_period.is<HabitPeriodNothing>()) {
        return copy({.start = GDate::today(),
                     .progress = QList<int>(),
                     .maxProgressFraction = maxFraction});
    }
    const int today = todayStep();
    // With today at step 5 and a run of 3, step 2 becomes the new step 0. canReset() has ensured
    // that the run is shorter than today, so this is at least 1.
    const int newFirstStep = today - ProgressX::pastFullyOpenSteps(*this, today);
    // Start date and progress move by the same number of steps, so the kept items stay on their
    // own days: old steps 2, 3 and 4 become 0, 1 and 2, and today becomes step 3.
    return copy({.start = stepStart(newFirstStep),
                 .progress = ProgressX::startingFromStep(*this, newFirstStep),
                 .maxProgressFraction = maxFraction});
}

Habit Habit::changeStepsCount(int stepsCount) const {
    if (stepsCount == m_stepsCount)
        return *this;
    // Going from 21 to 10 steps keeps the first 10 entries; a higher count keeps them all. mid()
    // reads a negative length as "up to the end", hence the lower bound of 0. The best fraction
    // was reached with another step count and is cleared.
    return copy({.progress = m_progress.mid(0, std::max(stepsCount, 0)),
                 .maxProgressFraction = 0.0,
                 .stepsCount = stepsCount});
}

Habit Habit::changeStartDate(const GDate& start) const {
    if (start == m_start)
        return *this;
    // A new start puts every step on other days, so neither the progress nor the best fraction
    // carries over.
    return copy({.start = start, .progress = QList<int>(), .maxProgressFraction = 0.0});
}

// Weekday lists are sorted when built, so the same days given in another order count as no change
// and keep the progress.
Habit Habit::changePeriod(const HabitPeriod& period) const {
    if (period == m_period)
        return *this;
    return copy({.start = GDate::today(),
                 .progress = QList<int>(),
                 .maxProgressFraction = 0.0,
                 .period = period});
}

QString Habit::toString() const {
    // One pass over all placeholders, so that a "%1" typed into a name stays as it is.
    return QStringLiteral("Habit{id: %1, name: %2, motivation: %3, penalty: %4, start: %5, "
                          "progress: %6, maxProgressFraction: %7, period: %8, stepsCount: %9, "
                          "gradientIndex: %10, reminders: %11, letters: %12, archived: %13, "
                          "isDeleted: %14}")
        .arg(QString::number(m_id), m_name, optionalText(m_motivation), optionalText(m_penalty),
             m_start.toString(),
             StringX::bracketed(m_progress, [](int v) { return QString::number(v); }),
             realText(m_maxProgressFraction), m_period.toString(), QString::number(m_stepsCount),
             QString::number(m_gradientIndex),
             StringX::bracketed(m_reminders, [](const HabitReminder& r) { return r.toString(); }),
             m_letters, m_archived ? QStringLiteral("true") : QStringLiteral("false"),
             m_isDeleted ? QStringLiteral("true") : QStringLiteral("false"));
}

// A field added here belongs in qHash() as well, and one left out here must stay out there. The
// fraction is compared exactly, without a tolerance.
bool operator==(const Habit& a, const Habit& b) {
    return a.m_id == b.m_id && a.m_name == b.m_name && a.m_motivation == b.m_motivation &&
           a.m_penalty == b.m_penalty && a.m_start == b.m_start && a.m_progress == b.m_progress &&
           a.m_maxProgressFraction == b.m_maxProgressFraction && a.m_period == b.m_period &&
           a.m_stepsCount == b.m_stepsCount && a.m_gradientIndex == b.m_gradientIndex &&
           a.m_reminders == b.m_reminders && a.m_letters == b.m_letters &&
           a.m_archived == b.m_archived && a.m_isDeleted == b.m_isDeleted;
}

size_t qHash(const Habit& habit, size_t seed) noexcept {
    const auto optionalHash = [seed](const std::optional<QString>& text) {
        return text ? qHash(*text, seed) : size_t(0);
    };
    // Covers the same fields as operator==, so that equal habits hash alike. Two habits that
    // differ only in the finish date are equal, which is why it takes no part.
    return qHashMulti(seed, habit.id(), habit.name(), optionalHash(habit.motivation()),
                      optionalHash(habit.penalty()), habit.start(),
                      qHashRange(habit.progress().begin(), habit.progress().end(), seed),
                      habit.maxProgressFraction(), habit.period(), habit.stepsCount(),
                      habit.gradientIndex(),
                      qHashRange(habit.reminders().begin(), habit.reminders().end(), seed),
                      habit.letters(), habit.archived(), habit.isDeleted());
}

QDebug operator<<(QDebug debug, const Habit& habit) {
    // Puts the caller's quoting and spacing settings back when the function returns.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << habit.toString();
    return debug;
}
