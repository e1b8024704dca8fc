#include "edithabitresult.h"

#include <QVariant>

EditHabitResult EditHabitResult::from(const QJSValue& result) {
    EditHabitResult parsed;
    if (!result.isObject())
        return parsed;
    const QString kind = result.property(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("saved")) {
        const QVariant habit = result.property(QStringLiteral("habit")).toVariant();
        if (habit.metaType() == QMetaType::fromType<Habit>())
            parsed.habit = habit.value<Habit>();
    } else if (kind == QLatin1String("planned")) {
        const QVariant futureHabit = result.property(QStringLiteral("futureHabit")).toVariant();
        if (futureHabit.metaType() == QMetaType::fromType<FutureHabit>())
            parsed.futureHabit = futureHabit.value<FutureHabit>();
    }
    return parsed;
}
