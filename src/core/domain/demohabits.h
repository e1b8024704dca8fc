#pragma once

#include "entity/habit.h"

#include <QList>
#include <QString>

// Seven sample habits for a live preview, dated relative to today. They are never stored; each
// call builds them anew with fresh negative ids, which never meet the ids of stored habits.
QList<Habit> demoHabits(const QString& locale);
