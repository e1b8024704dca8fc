#pragma once

#include "gdate.h"

class HabitPeriod;

#include <QMetaType>
#include <QString>
#include <stdexcept>
#include <type_traits>
#include <variant>

// Every day at a time.
class HabitReminderDaily {
public:
    constexpr HabitReminderDaily(qint64 id, Time time)
        : m_id(id)
        , m_time(time) {}

    constexpr qint64 id() const { return m_id; }
    constexpr Time time() const { return m_time; }

    QString toString() const;
    // Content only: a reminder keeps its meaning whatever id it was given.
    friend constexpr bool operator==(const HabitReminderDaily& a, const HabitReminderDaily& b) {
        return a.m_time == b.m_time;
    }

private:
    qint64 m_id;
    Time m_time;
};

// On the day with offset `day` from the first day of each step's period, at a time.
class HabitReminderAtDayOfPeriod {
public:
    constexpr HabitReminderAtDayOfPeriod(qint64 id, int day, Time time)
        : m_id(id)
        , m_day(day)
        , m_time(time) {}

    constexpr qint64 id() const { return m_id; }
    constexpr int day() const { return m_day; }
    constexpr Time time() const { return m_time; }

    QString toString() const;
    friend constexpr bool operator==(const HabitReminderAtDayOfPeriod& a,
                                     const HabitReminderAtDayOfPeriod& b) {
        return a.m_day == b.m_day && a.m_time == b.m_time;
    }

private:
    qint64 m_id;
    int m_day;
    Time m_time;
};

// Every week on an ISO weekday (1 = Monday … 7 = Sunday), at a time.
class HabitReminderAtDayOfWeek {
public:
    constexpr HabitReminderAtDayOfWeek(qint64 id, int dow, Time time)
        : m_id(id)
        , m_dow(dow)
        , m_time(time) {}

    constexpr qint64 id() const { return m_id; }
    constexpr int dow() const { return m_dow; }
    constexpr Time time() const { return m_time; }

    QString toString() const;
    friend constexpr bool operator==(const HabitReminderAtDayOfWeek& a,
                                     const HabitReminderAtDayOfWeek& b) {
        return a.m_dow == b.m_dow && a.m_time == b.m_time;
    }

private:
    qint64 m_id;
    int m_dow;
    Time m_time;
};

// When to notify about a habit: one of the three reminder kinds; equality ignores the id.
class HabitReminder {
public:
    using Variant =
        std::variant<HabitReminderDaily, HabitReminderAtDayOfPeriod, HabitReminderAtDayOfWeek>;

    HabitReminder(HabitReminderDaily reminder)
        : m_value(reminder) {}
    HabitReminder(HabitReminderAtDayOfPeriod reminder)
        : m_value(reminder) {}
    HabitReminder(HabitReminderAtDayOfWeek reminder)
        : m_value(reminder) {}

    // Calls the handler of this reminder's kind and returns its result.
    template <typename FDaily, typename FAtDayOfPeriod, typename FAtDayOfWeek>
    auto map(FDaily&& reminderDaily, FAtDayOfPeriod&& reminderAtDayOfPeriod,
             FAtDayOfWeek&& reminderAtDayOfWeek) const
        -> std::invoke_result_t<FDaily, const HabitReminderDaily&> {
        switch (m_value.index()) {
        case 0:
            return reminderDaily(std::get<0>(m_value));
        case 1:
            return reminderAtDayOfPeriod(std::get<1>(m_value));
        case 2:
            return reminderAtDayOfWeek(std::get<2>(m_value));
        }
        throw std::logic_error("Unknown habit reminder kind");
    }

    template <typename T> bool is() const { return std::holds_alternative<T>(m_value); }
    template <typename T> const T* as() const { return std::get_if<T>(&m_value); }
    const Variant& value() const { return m_value; }

    qint64 id() const;
    Time time() const;

    // Whether the time is a time of day (0:00 to 23:59), a weekday lies in 1..7 and a day offset
    // lies inside one period of `period` (0 to days - 1; 0 to 30 in a month; only 0 without a
    // period). A reminder read from disk keeps its values as stored; one that fails this is
    // skipped wherever it would be used. A day offset on weekdays is a mismatch of kinds, not of
    // range, and passes here.
    bool isInRange(const HabitPeriod& period) const;

    QString toString() const;
    friend bool operator==(const HabitReminder&, const HabitReminder&) = default;

private:
    Variant m_value;
};

size_t qHash(const HabitReminder& reminder, size_t seed = 0) noexcept;
QDebug operator<<(QDebug debug, const HabitReminder& reminder);

Q_DECLARE_METATYPE(HabitReminder)
