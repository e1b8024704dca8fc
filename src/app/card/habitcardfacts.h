#pragma once

#include "entity/habit.h"

#include <QColor>
#include <QList>
#include <QString>

class AppLocalizations;

// What a habit card shows about a habit, worked out apart from any view so that the rules can be
// tested on their own. Texts take the catalogue to use; the fixed text pairs outside the
// catalogue follow its language.
namespace HabitCardFacts {

inline constexpr int stepsPerRow = 7;

// The period's description; a period of several items per step also tells how many of today's
// step are done: "Once in a day", "4 times in a day (today: 2 of 4)".
QString periodString(const Habit& habit, const AppLocalizations& l10n);
// "Open <b>33.3 %</b>", with " (max <b>50.0 %</b>)" when the best progress before a reset is
// higher than the fraction shown. Styled text.
QString progressText(double fraction, double maxFraction, const AppLocalizations& l10n);
// "Start date: 5 March 2023", or with "today" / "yesterday" / "tomorrow" for the nearest days.
QString startDateText(const Habit& habit, const AppLocalizations& l10n);
QString formedText(const AppLocalizations& l10n);
QString showAllDatesText(const AppLocalizations& l10n);
QString backgroundHintText(const AppLocalizations& l10n);

// The habit's own gradient colours, as painted behind its steps.
QList<QColor> gradientColors(int gradientIndex);
// The colours of the habit's animated gradient: at least three, so that a band can sweep across.
QList<QColor> gradientList(int gradientIndex);
QColor startColor(int gradientIndex);

// The pattern of the step date labels, empty for a period without dates.
QString dateFormat(const HabitPeriod& period);
// The first day of the step in the period's pattern; empty for a period without dates.
QString stepDateText(const Habit& habit, int step);
// What a screen reader says of a step cell: "Step 5, 15.12, 2 of 4 done" (the date left out
// where the habit has none).
QString stepAccessibleName(const Habit& habit, int step, int openedItems, int itemsPerStep,
                           bool russian);

int rowCount(const Habit& habit);
// The row that holds a step; steps outside the habit fall into the first or the last row.
int rowOf(const Habit& habit, int step);
// The row of today's step: the one a collapsed card shows.
int currentRow(const Habit& habit);

// The standard ease-in-out curve, cubic (0.42, 0) (0.58, 1).
qreal easeInOut(qreal t);
// The fraction the progress line shows while the list animation moves from one habit to the next.
double shownFraction(double from, double to, qreal listAnimation);

} // namespace HabitCardFacts
