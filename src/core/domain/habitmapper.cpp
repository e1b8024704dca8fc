/*
 * Converts habits, planned habits, and their periods and reminders to JSON text and back. Writing
 * goes from a list down to each habit, which hands its period and reminders to their own mappers.
 * Reading a habit list takes two calls, parseHabitsJsonString and then fromJsonList, so that
 * HabitMigrations can bring objects of older formats up to date in between; planned habits are
 * read in one call. The one state kept between calls is the cache of encoded habits in
 * HabitMapper::toJsonString. Reading stops with an exception at the first value that does not fit,
 * so a caller gets a full list or none.
 */
#include "habitmapper.h"

#include <QHash>

#include <limits>

using namespace JsonRead;

namespace {

// Keeps the order of the array. An element that is not an int is not skipped: the exception from
// asInt ends the read of the whole list.
QList<int> intList(const Json& array, const char* key) {
    QList<int> result;
    result.reserve(qsizetype(array.size()));
    for (const Json& element : array)
        result.append(asInt(element, key));
    return result;
}

// An absent member and a null one both give none, although the writer stores none as an explicit
// null.
std::optional<QString> nullableText(const Json& object, const char* key) {
    return HabitMapper::mapNullable(find(object, key), [key](const Json& value) {
        return asString(value, key, HabitMapper::maxTextLength);
    });
}

Json nullableStringJson(const std::optional<QString>& value) {
    return value ? Json(value->toStdString()) : Json(nullptr);
}

Json intListJson(const QList<int>& values) {
    Json array = Json::array();
    for (int value : values)
        array.push_back(value);
    return array;
}

} // namespace

// The replace handler matters here: the JSON library's default throws on invalid UTF-8, and one
// broken character would then make the whole text impossible to write.
QString dumpJson(const Json& json) {
    return QString::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json parseJson(const QString& text) {
    return JsonRead::parse(text);
}

// The type numbers are part of the stored format and must match the cases in fromJson; changing
// one makes existing texts unreadable or read as another kind.
Json HabitPeriodMapper::toJson(const HabitPeriod& period) {
    return period.map(
        [](const HabitPeriodSeveralInDays& p) {
            return Json{{"type", 6}, {"days", p.days()}, {"times", p.times()}};
        },
        [](const HabitPeriodDaysOfWeek& p) {
            return Json{{"type", 5}, {"dows", intListJson(p.dows())}};
        },
        [](const HabitPeriodMonths& p) {
            return Json{{"type", 3}, {"months", p.months()}};
        },
        [](const HabitPeriodNothing&) {
            return Json{{"type", 4}};
        });
}

HabitPeriod HabitPeriodMapper::fromJson(const Json& json) {
    requireObject(json, "A period");
    switch (intMember(json, "type")) {
    case 3:
        // One month is the only length that can be read back; any other value is refused rather
        // than rounded or replaced.
        if (intMember(json, "months") != 1)
            throw StoredFormatError("not implemented!");
        return HabitPeriodMonths(1);
    case 4:
        return HabitPeriodNothing();
    case 5:
        return HabitPeriodDaysOfWeek(intList(arrayMember(json, "dows"), "dows"));
    case 6:
        return HabitPeriodSeveralInDays(intMember(json, "days"), intMember(json, "times"));
    default:
        // Types 1 and 2 end here too: they belong to older formats, and HabitMigrations::from3to4
        // turns both into type 6 before the mapping. For example, type 2 with days 1 becomes type
        // 6 with days 1 and times 1.
        throw StoredFormatError();
    }
}

// These type numbers are separate from those of periods: 3 is a day of the week here but a span of
// months there. The time is stored as minutes since midnight, so 20:00 is 1200.
Json HabitReminderMapper::toJson(const HabitReminder& reminder) {
    return reminder.map(
        [](const HabitReminderDaily& r) {
            return Json{{"type", 1}, {"id", r.id()}, {"minuteInDay", r.time().minuteInDay()}};
        },
        [](const HabitReminderAtDayOfPeriod& r) {
            return Json{{"type", 2},
                        {"id", r.id()},
                        {"day", r.day()},
                        {"minuteInDay", r.time().minuteInDay()}};
        },
        [](const HabitReminderAtDayOfWeek& r) {
            return Json{{"type", 3},
                        {"id", r.id()},
                        {"dow", r.dow()},
                        {"minuteInDay", r.time().minuteInDay()}};
        });
}

HabitReminder HabitReminderMapper::fromJson(const Json& json) {
    requireObject(json, "A reminder");
    switch (intMember(json, "type")) {
    case 1:
        return HabitReminderDaily(int64Member(json, "id"),
                                  Time::fromMinuteInDay(intMember(json, "minuteInDay")));
    case 2:
        return HabitReminderAtDayOfPeriod(int64Member(json, "id"), intMember(json, "day"),
                                          Time::fromMinuteInDay(intMember(json, "minuteInDay")));
    case 3:
        return HabitReminderAtDayOfWeek(int64Member(json, "id"), intMember(json, "dow"),
                                        Time::fromMinuteInDay(intMember(json, "minuteInDay")));
    default:
        throw StoredFormatError();
    }
}

// Leaves out isDeleted, which fromJson sets to false. A member added here also needs a place in
// fromJson, and sameStoredForm must notice when it changes, or toJsonString would go on returning
// the old text.
Json HabitMapper::toJson(const Habit& habit) {
    Json reminders = Json::array();
    for (const HabitReminder& reminder : habit.reminders())
        reminders.push_back(HabitReminderMapper::toJson(reminder));
    Json json = Json::object();
    json["id"] = habit.id();
    json["name"] = habit.name().toStdString();
    json["motivation"] = nullableStringJson(habit.motivation());
    json["penalty"] = nullableStringJson(habit.penalty());
    json["start"] = habit.start().toDayInt();
    json["finish"] = habit.finish() ? Json(habit.finish()->toDayInt()) : Json(nullptr);
    json["progress"] = intListJson(habit.progress());
    // A double value makes the writer keep the fraction: 0.0, never 0.
    json["maxProgressFraction"] = double(habit.maxProgressFraction());
    json["period"] = HabitPeriodMapper::toJson(habit.period());
    json["stepsCount"] = habit.stepsCount();
    json["gradientIndex"] = habit.gradientIndex();
    json["reminders"] = std::move(reminders);
    json["letters"] = habit.letters().toStdString();
    json["archived"] = habit.archived();
    return json;
}

Habit HabitMapper::fromJson(const Json& json) {
    requireObject(json, "A habit");
    const std::optional<GDate> finish = mapNullable(find(json, "finish"), [](const Json& value) {
        return GDate::fromDayInt(asInt(value, "finish"));
    });

    const Json& period = objectMember(json, "period");
    QList<HabitReminder> reminders;
    for (const Json& reminder : arrayMember(json, "reminders"))
        reminders.append(HabitReminderMapper::fromJson(asObject(reminder, "reminders")));

    return Habit(HabitFields{
        .id = int64Member(json, "id"),
        .name = stringMember(json, "name", maxTextLength),
        .motivation = nullableText(json, "motivation"),
        .penalty = nullableText(json, "penalty"),
        .start = GDate::fromDayInt(intMember(json, "start")),
        .finish = finish,
        .progress = intList(arrayMember(json, "progress", maxProgressSize), "progress"),
        .maxProgressFraction = doubleMember(json, "maxProgressFraction"),
        .period = HabitPeriodMapper::fromJson(period),
        .stepsCount = intMemberIn(json, "stepsCount", minStepsCount, maxStepsCount),
        .gradientIndex = intMember(json, "gradientIndex"),
        .reminders = reminders,
        .letters = stringMember(json, "letters", maxLettersLength),
        .archived = boolMember(json, "archived"),
        .isDeleted = false,
    });
}

namespace {

// Whether two habits have the same stored text: habit equality leaves out the finish date and
// the reminder ids, which are stored all the same.
bool sameStoredForm(const Habit& a, const Habit& b) {
    // The sizes are compared before the loop because it uses one index for both lists.
    if (!(a == b) || a.finish() != b.finish() || a.reminders().size() != b.reminders().size())
        return false;
    for (qsizetype i = 0; i < a.reminders().size(); ++i)
        if (a.reminders().at(i).id() != b.reminders().at(i).id())
            return false;
    return true;
}

// The text of each habit as last written, by id. A step click changes one habit, so saving the
// whole list encodes only that one again; the rest is copied.
struct CachedHabitText {
    // A full copy of the habit as it was encoded, kept to detect a change; the id alone would not
    // show one.
    Habit habit;
    std::string text;
};

} // namespace

QString HabitMapper::toJsonString(const QList<Habit>& habits) {
    // Shared by all calls for the life of the program and not locked, so two calls must not run at
    // the same time.
    static QHash<qint64, CachedHabitText> cache;
    QHash<qint64, CachedHabitText> next;
    next.reserve(habits.size());
    std::string out = "[";
    for (const Habit& habit : habits) {
        // The text starts as "[", so a size of 1 means that no habit has been written yet. Two
        // habits give "[A,B]", an empty list "[]".
        if (out.size() > 1)
            out += ',';
        auto it = cache.find(habit.id());
        // The whole habit is compared, not just its id, so two habits sharing an id still each get
        // their own text; they merely replace each other's cache entry.
        if (it == cache.end() || !sameStoredForm(it->habit, habit)) {
            const Json json = toJson(habit);
            // The dump arguments are those of dumpJson, so the joined pieces read like one array
            // encoded in a single go.
            it = cache.insert(habit.id(), {habit, json.dump(-1, ' ', false,
                                                            Json::error_handler_t::replace)});
        }
        out += it->text;
        next.insert(habit.id(), *it);
    }
    out += ']';
    // Only the habits of the latest list stay cached, so the cache never outgrows the list.
    cache = std::move(next);
    return QString::fromStdString(out);
}

JsonList HabitMapper::parseHabitsJsonString(const QString& text) {
    Json json = parseJson(text);
    if (!json.is_array())
        throw StoredFormatError("The habit list is not a JSON array");
    JsonList objects;
    objects.reserve(json.size());
    // Elements are moved out instead of copied, which is why the parsed array is not const; it is
    // discarded afterwards.
    for (Json& element : json) {
        requireObject(element, "A habit");
        objects.push_back(std::move(element));
    }
    return objects;
}

// Expects objects already in the current format, since nothing is migrated here. The order of the
// list is kept.
QList<Habit> HabitMapper::fromJsonList(const JsonList& objects) {
    QList<Habit> habits;
    habits.reserve(qsizetype(objects.size()));
    for (const Json& object : objects)
        habits.append(fromJson(object));
    return habits;
}

Json FutureHabitMapper::toJson(const FutureHabit& futureHabit) {
    return Json{{"id", futureHabit.id()}, {"name", futureHabit.name().toStdString()}};
}

FutureHabit FutureHabitMapper::fromJson(const Json& json) {
    requireObject(json, "A planned habit");
    return FutureHabit(int64Member(json, "id"),
                       stringMember(json, "name", HabitMapper::maxTextLength));
}

// Encodes the whole list on each call, without a cache like the one for habits.
QString FutureHabitMapper::toJsonString(const QList<FutureHabit>& futureHabits) {
    Json array = Json::array();
    for (const FutureHabit& futureHabit : futureHabits)
        array.push_back(toJson(futureHabit));
    return dumpJson(array);
}

// Parses and maps in one go, with no point at which older formats could be migrated. An empty
// array gives an empty list, while any other JSON value at the top is an error.
QList<FutureHabit> FutureHabitMapper::fromJsonString(const QString& text) {
    const Json json = parseJson(text);
    if (!json.is_array())
        throw StoredFormatError("The planned habit list is not a JSON array");
    QList<FutureHabit> futureHabits;
    futureHabits.reserve(qsizetype(json.size()));
    for (const Json& element : json)
        futureHabits.append(fromJson(element));
    return futureHabits;
}
