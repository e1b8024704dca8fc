#pragma once

#include "entity/futurehabit.h"
#include "entity/habit.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The entities the screens hold as typed properties: `property habit habit`.
struct HabitValueType {
    Q_GADGET
    QML_FOREIGN(Habit)
    QML_VALUE_TYPE(habit)
};

struct FutureHabitValueType {
    Q_GADGET
    QML_FOREIGN(FutureHabit)
    QML_VALUE_TYPE(futureHabit)
};
