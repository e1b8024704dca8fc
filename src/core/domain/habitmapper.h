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

// What a stored habit may hold: far more than the editor lets anyone enter, so that no habit the
// program wrote is ever refused, and little enough that the window lays out any habit within
// these bounds quickly. A million steps make the card chain ~142,000 rows of cells and overflow
// the stack, a name of a million characters keeps the text layout busy for minutes.
inline constexpr int minStepsCount = 1;
// The editor allows 1 to 100 steps; habits of older formats have 21.
inline constexpr int maxStepsCount = 1000;
// One entry per step up to the last one clicked; the program never writes more entries than
// steps, so no habit within the step bound needs a longer list.
inline constexpr int maxProgressSize = maxStepsCount;
// Name, motivation and penalty, in UTF-16 units; the editor keeps at most 128 and 256.
inline constexpr qsizetype maxTextLength = 4096;
// The editor keeps at most 100. Lower than the other texts because every step cell takes its
// letter from the whole word, so the word's length counts once per step.
inline constexpr qsizetype maxLettersLength = 1024;

Json toJson(const Habit& habit);
// Every read habit is not deleted. Throws StoredFormatError on a missing member, a member of
// the wrong type or out of the bounds above, or an unknown kind.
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
// Throws StoredFormatError as HabitMapper::fromJson does; the name has the same bound.
FutureHabit fromJson(const Json& json);
QString toJsonString(const QList<FutureHabit>& futureHabits);
QList<FutureHabit> fromJsonString(const QString& text);
} // namespace FutureHabitMapper
