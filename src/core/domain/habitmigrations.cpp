#include "habitmigrations.h"

#include "entity/gdate.h"
#include "l10n/applocalizations.h"

#include <QDate>

using namespace JsonRead;

namespace {

constexpr int oldStepsCount = 21;

// Strictly "yyyy-MM-dd"; anything else is not a date of the old format.
int dayIntOfDateText(const Json& object, const char* key, int plusDays = 0) {
    const QString text = stringMember(object, key);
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

// Each step changes every habit object of the list in turn, on a copy, keeping the list order.
template <typename F> JsonList eachHabit(const JsonList& habits, F&& change) {
    JsonList result;
    result.reserve(habits.size());
    for (Json habit : habits) {
        requireObject(habit, "A habit");
        change(habit);
        result.push_back(std::move(habit));
    }
    return result;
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
    return eachHabit(habits, [&](Json& habit) {
        if (isAbsentOrNull(habit, "maxProgress"))
            habit["maxProgress"] = 0;
        if (isAbsentOrNull(habit, "gradientIndex")) {
            // Floor modulo keeps the index within the three gradients of that time for any id.
            const qint64 id = int64Member(habit, "id");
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
    });
}

JsonList HabitMigrations::from1to2(const JsonList& habits) {
    return eachHabit(habits, [&](Json& habit) {
        // Old habits had 21 daily steps, so a full one ended 20 days after its start.
        habit["finish"] = int64Member(habit, "progress") == oldStepsCount
                              ? Json(dayIntOfDateText(habit, "start", oldStepsCount - 1))
                              : Json(nullptr);
        habit["created"] = dayIntOfDateText(habit, "created");
        habit["start"] = dayIntOfDateText(habit, "start");
        habit["period"] = Json{{"type", 2}, {"days", 1}};

        Json reminders = Json::array();
        if (boolMember(habit, "remindEnable")) {
            const qint64 minute = int64Member(habit, "remindTimeMinute");
            reminders.push_back(Json{{"type", 1},
                                     {"id", m_habitReminderIdProvider.getNextHabitReminderId()},
                                     {"minuteInDay", minute}});
        }
        habit["reminders"] = std::move(reminders);
        habit.erase("remindEnable");
        habit.erase("remindTimeMinute");
    });
}

JsonList HabitMigrations::from2to3(const JsonList& habits) {
    return eachHabit(habits, [&](Json& habit) {
        const Json& period = objectMember(habit, "period");
        const qint64 times = int64Member(period, "type") == 1 ? int64Member(period, "times") : 1;
        const qint64 count = int64Member(habit, "progress");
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
    });
}

JsonList HabitMigrations::from3to4(const JsonList& habits) {
    return eachHabit(habits, [&](Json& habit) {
        habit.erase("created");
        objectMember(habit, "period");
        Json& period = habit["period"];
        if (int64Member(period, "type") == 1) {
            period["type"] = 6;
            period["days"] = 1;
        }
        if (int64Member(period, "type") == 2) {
            period["type"] = 6;
            period["times"] = 1;
        }
        if (int64Member(period, "type") == 5)
            period["dows"] = digitsToList(member(period, "dows"), "dows");
        habit["stepsCount"] = oldStepsCount;
        habit["progress"] = digitsToList(member(habit, "progress"), "progress");
    });
}

QString HabitMigrations::makeProgressString(int count, int times) {
    QString text;
    for (int items : makeProgressList(count, times))
        text += QString::number(items);
    return text;
}
