#pragma once

#include "domain/jsonread.h"
#include "entity/futurehabit.h"
#include "entity/habit.h"
#include "entity/habitperiod.h"
#include "entity/habitreminder.h"

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

// Decoded habit objects before mapping, so that migrations can work on them.
using JsonList = std::vector<Json>;

// Compact JSON text: no blanks, characters as they are, invalid UTF-8 replaced.
QString dumpJson(const Json& json);
// Decodes a JSON text; a text that is not JSON, or nested too deep, throws StoredFormatError.
Json parseJson(const QString& text);

// JSON form of a habit period.
namespace HabitPeriodMapper {
Json toJson(const HabitPeriod& period);
HabitPeriod fromJson(const Json& json);
} // namespace HabitPeriodMapper

// JSON form of a habit reminder.
namespace HabitReminderMapper {
Json toJson(const HabitReminder& reminder);
HabitReminder fromJson(const Json& json);
} // namespace HabitReminderMapper

// JSON form of a habit and of the habit list.
namespace HabitMapper {

Json toJson(const Habit& habit);
// Every read habit is not deleted. Throws StoredFormatError on a missing member, a member of
// the wrong type or an unknown kind.
Habit fromJson(const Json& json);
QString toJsonString(const QList<Habit>& habits);
// The text's array elements, each an object, not yet mapped.
JsonList parseHabitsJsonString(const QString& text);
QList<Habit> fromJsonList(const JsonList& objects);

// Maps a value that may be null (or absent) and keeps null as none.
template <typename F>
auto mapNullable(const Json* value, F&& map)
    -> std::optional<std::decay_t<std::invoke_result_t<F, const Json&>>> {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    return map(*value);
}

} // namespace HabitMapper

// JSON form of a planned habit and of the planned-habit list.
namespace FutureHabitMapper {
Json toJson(const FutureHabit& futureHabit);
FutureHabit fromJson(const Json& json);
QString toJsonString(const QList<FutureHabit>& futureHabits);
QList<FutureHabit> fromJsonString(const QString& text);
} // namespace FutureHabitMapper
