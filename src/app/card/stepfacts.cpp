/*
 * Works out what a step cell shows from the current habit and, if there is one, the previous one.
 * of() compares the two once and settles on a Kind; look(), fade(), revealCut(), coverShare() and
 * closedLookShown() then only turn that Kind and a point t of the animation into values, so they
 * have to agree with each other for each Kind.
 */
#include "stepfacts.h"

#include "habitcardfacts.h"

#include <QDebug>

StepFacts StepFacts::of(const Habit& habit, const std::optional<Habit>& prevHabit, int step,
                        bool showAllDates) {
    StepFacts f;
    f.m_step = step;
    f.m_exists = step >= 0 && step < habit.stepsCount();
    f.m_letter = habit.letterOfStep(step);
    f.m_itemsPerStep = habit.itemsInStep();
    f.m_openedItems = ProgressX::openItemsInStep(habit, step);
    f.m_open = ProgressX::isStepOpen(habit, step);
    // Without a previous habit the old values equal the new ones, which rules out both moving
    // kinds.
    f.m_prevOpenedItems = prevHabit ? ProgressX::openItemsInStep(*prevHabit, step) : f.m_openedItems;
    f.m_wasOpen = prevHabit ? ProgressX::isStepOpen(*prevHabit, step) : f.m_open;
    f.m_active = habit.isStepActive(step);
    const int today = habit.todayStep();
    f.m_current = today == step;
    const bool withoutDates = habit.period().is<HabitPeriodNothing>();
    // Steps count from 0, so with 4 steps open the last one opened is step 3, and 4 == 3 + 1.
    f.m_marked = !habit.archived() && (f.m_current || (withoutDates && habit.openSteps() == step + 1));
    f.m_pointer = f.m_current && f.m_active;
    f.m_row = HabitCardFacts::rowOf(habit, step);
    if (showAllDates || f.m_row == HabitCardFacts::rowOf(habit, today))
        f.m_dateText = HabitCardFacts::stepDateText(habit, step);
    f.m_animatedBackground = f.m_current && f.m_open && !habit.isFinished() && !habit.archived();

    const int m = f.m_itemsPerStep;
    const int g = f.m_openedItems;
    // With one item, 0 to 1 gives Reveal. With five, 2 to 3 gives PartSlide, an unchanged 3 gives
    // Part, and an unchanged 0 or 5 gives Plain.
    if (m == 1)
        f.m_kind = prevHabit && f.m_wasOpen != f.m_open ? Kind::Reveal : Kind::Plain;
    else if (f.m_prevOpenedItems != g)
        f.m_kind = Kind::PartSlide;
    else
        f.m_kind = g >= 1 && g <= m - 1 ? Kind::Part : Kind::Plain;
    return f;
}

StepFacts::Look StepFacts::look(qreal t) const {
    switch (m_kind) {
    case Kind::Reveal:
        return Look::Open;
    case Kind::Part:
        return Look::Part;
    case Kind::PartSlide:
        // The letter waits until the cover has slid away completely.
        return m_open && t >= 1 ? Look::Open : Look::Part;
    case Kind::Plain:
        break;
    }
    return m_open ? Look::Open : Look::Nothing;
}

qreal StepFacts::fade(qreal t) const {
    if (m_kind != Kind::Reveal)
        return 0;
    return m_open ? 1 - t : t;
}

qreal StepFacts::revealCut(qreal t) const {
    if (m_kind != Kind::Reveal)
        return 0;
    // Opening grows the hole from 0 to 1 while fade() falls from 1 to 0; closing runs both
    // backwards.
    return m_open ? t : 1 - t;
}

qreal StepFacts::coverShare(qreal t) const {
    // Held as qreal so that the divisions below keep their fractions.
    const qreal m = m_itemsPerStep;
    switch (m_kind) {
    case Kind::Reveal:
        return 0;
    case Kind::Part:
        return 1 - m_openedItems / m;
    case Kind::PartSlide: {
        const qreal from = m_prevOpenedItems / m;
        const qreal to = m_openedItems / m;
        // Going from 1 to 3 of 4 items, the open share runs from 0.25 to 0.75, so at t = 0.5 the
        // cover is 0.5 high.
        return 1 - (from + (to - from) * t);
    }
    case Kind::Plain:
        break;
    }
    return m_open ? 0 : 1;
}

bool StepFacts::closedLookShown(qreal t) const {
    switch (m_kind) {
    case Kind::Reveal:
        return false;
    case Kind::Part:
        return true;
    case Kind::PartSlide:
        // The same condition as in look(), so hand and date leave at the moment the letter
        // appears.
        return !(m_open && t >= 1);
    case Kind::Plain:
        break;
    }
    return !m_open;
}

QDebug operator<<(QDebug debug, const StepFacts& f) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "StepFacts{step: " << f.step() << ", letter: " << f.letter()
                    << ", open: " << f.open() << ", items: " << f.openedItems() << "/"
                    << f.itemsPerStep() << " (was " << f.prevOpenedItems() << ")"
                    << ", active: " << f.active() << ", current: " << f.current()
                    << ", marked: " << f.marked() << ", kind: " << f.kind()
                    << ", date: " << f.dateText() << "}";
    return debug;
}
