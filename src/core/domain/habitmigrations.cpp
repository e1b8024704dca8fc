#include "habitmigrations.h"

#include "entity/gdate.h"
#include "l10n/applocalizations.h"

#include <QDate>

namespace {

constexpr int oldStepsCount = 21;

Json& requireObject(Json& habit) {
    if (!habit.is_object())
        throw StoredFormatError("A habit is not a JSON object");
    return habit;
}

const Json& member(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        throw StoredFormatError(std::string("Member \"") + key + "\" is missing");
    return *it;
}

qint64 intMember(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (!value.is_number_integer())
        throw StoredFormatError(std::string("Member \"") + key + "\" is not an integer");
    return value.get<qint64>();
}

bool isAbsentOrNull(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null();
}

// Strictly "yyyy-MM-dd"; anything else is not a date of the old format.
int dayIntOfDateText(const Json& object, const char* key, int plusDays = 0) {
    const Json& value = member(object, key);
    if (!value.is_string())
        throw StoredFormatError(std::string("Member \"") + key + "\" is not a date text");
    const QString text = QString::fromStdString(value.get_ref<const std::string&>());
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw StoredFormatError("Invalid date: " + text.toStdString());
    return GDate::fromQDate(date).addDays(plusDays).toDayInt();
}

// One integer per character of a digit text: "135" is [1, 3, 5].
Json digitsToList(const Json& value, const char* key) {
    // A list already holds the steps one by one (see from2to3 for steps of ten or more).
    if (value.is_array())
        return value;
    if (!value.is_string())
        throw StoredFormatError(std::string("Member \"") + key + "\" is not a digit text");
    Json list = Json::array();
    for (char c : value.get_ref<const std::string&>()) {
        if (c < '0' || c > '9')
            throw StoredFormatError(std::string("Member \"") + key + "\" holds a non-digit");
        list.push_back(c - '0');
    }
    return list;
}

QList<int> makeProgressList(int count, int times) {
    QList<int> steps;
    if (count == 0)
        return steps;
    for (int i = 0; i < oldStepsCount; ++i) {
        if (times + times * i >= count) {
            steps.append(count - times * i);
            break;
        }
        steps.append(times);
    }
    return steps;
}

} // namespace

JsonList HabitMigrations::migrate(JsonList habits, int version) {
    if (version < 0)
        throw StoredFormatError("Unknown habits version " + std::to_string(version));
    switch (version) {
    case 0:
        habits = from0to1(habits);
        [[fallthrough]];
    case 1:
        habits = from1to2(habits);
        [[fallthrough]];
    case 2:
        habits = from2to3(habits);
        [[fallthrough]];
    case 3:
        habits = from3to4(habits);
        break;
    default:
        break;
    }
    return habits;
}

JsonList HabitMigrations::from0to1(const JsonList& habits) {
    JsonList result;
    result.reserve(habits.size());
    for (Json habit : habits) {
        requireObject(habit);
        if (isAbsentOrNull(habit, "maxProgress"))
            habit["maxProgress"] = 0;
        if (isAbsentOrNull(habit, "gradientIndex")) {
            // Floor modulo keeps the index within the three gradients of that time for any id.
            const qint64 id = intMember(habit, "id");
            habit["gradientIndex"] = ((id % 3) + 3) % 3;
        }
        if (isAbsentOrNull(habit, "remindEnable"))
            habit["remindEnable"] = true;
        if (isAbsentOrNull(habit, "remindTimeMinute"))
            habit["remindTimeMinute"] = 1200;
        if (isAbsentOrNull(habit, "letters"))
            habit["letters"] = getLocalizedLetters(QStringLiteral("en")).constFirst().toStdString();
        if (isAbsentOrNull(habit, "archived"))
            habit["archived"] = false;
        result.push_back(std::move(habit));
    }
    return result;
}

JsonList HabitMigrations::from1to2(const JsonList& habits) {
    JsonList result;
    result.reserve(habits.size());
    for (Json habit : habits) {
        requireObject(habit);
        // Old habits had 21 daily steps, so a full one ended 20 days after its start.
        habit["finish"] = intMember(habit, "progress") == oldStepsCount
                              ? Json(dayIntOfDateText(habit, "start", oldStepsCount - 1))
                              : Json(nullptr);
        habit["created"] = dayIntOfDateText(habit, "created");
        habit["start"] = dayIntOfDateText(habit, "start");
        habit["period"] = Json{{"type", 2}, {"days", 1}};

        const Json& enable = member(habit, "remindEnable");
        if (!enable.is_boolean())
            throw StoredFormatError("Member \"remindEnable\" is not a boolean");
        Json reminders = Json::array();
        if (enable.get<bool>()) {
            const qint64 minute = intMember(habit, "remindTimeMinute");
            reminders.push_back(Json{{"type", 1},
                                     {"id", m_habitReminderIdProvider.getNextHabitReminderId()},
                                     {"minuteInDay", minute}});
        }
        habit["reminders"] = std::move(reminders);
        habit.erase("remindEnable");
        habit.erase("remindTimeMinute");
        result.push_back(std::move(habit));
    }
    return result;
}

JsonList HabitMigrations::from2to3(const JsonList& habits) {
    JsonList result;
    result.reserve(habits.size());
    for (Json habit : habits) {
        requireObject(habit);
        const Json& period = member(habit, "period");
        if (!period.is_object())
            throw StoredFormatError("Member \"period\" is not an object");
        const qint64 times = intMember(period, "type") == 1 ? intMember(period, "times") : 1;
        const qint64 count = intMember(habit, "progress");
        if (times < 0 || times > 1'000'000 || count < 0 || count > 1'000'000'000)
            throw StoredFormatError("Member \"progress\" is out of range");
        // A digit text holds one digit per step; with ten or more items in a step the steps
        // are kept as a list instead, which the next step takes as it is.
        const QList<int> steps = makeProgressList(int(count), int(times));
        if (times <= 9) {
            habit["progress"] = makeProgressString(int(count), int(times)).toStdString();
        } else {
            Json list = Json::array();
            for (int items : steps)
                list.push_back(items);
            habit["progress"] = std::move(list);
        }
        habit["maxProgressFraction"] = 0.0;
        habit.erase("maxProgress");
        result.push_back(std::move(habit));
    }
    return result;
}

JsonList HabitMigrations::from3to4(const JsonList& habits) {
    JsonList result;
    result.reserve(habits.size());
    for (Json habit : habits) {
        requireObject(habit);
        habit.erase("created");
        member(habit, "period");
        Json& period = habit["period"];
        if (!period.is_object())
            throw StoredFormatError("Member \"period\" is not an object");
        if (intMember(period, "type") == 1) {
            period["type"] = 6;
            period["days"] = 1;
        }
        if (intMember(period, "type") == 2) {
            period["type"] = 6;
            period["times"] = 1;
        }
        if (intMember(period, "type") == 5)
            period["dows"] = digitsToList(member(period, "dows"), "dows");
        habit["stepsCount"] = oldStepsCount;
        habit["progress"] = digitsToList(member(habit, "progress"), "progress");
        result.push_back(std::move(habit));
    }
    return result;
}

QString HabitMigrations::makeProgressString(int count, int times) {
    QString text;
    for (int items : makeProgressList(count, times))
        text += QString::number(items);
    return text;
}
