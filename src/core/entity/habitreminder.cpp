/*
 * Reads a reminder of any kind through one type, checks it against a period, and gives its text
 * and hash. id(), time() and toString() forward to the kind held, so each kind has to offer these
 * methods. isInRange() and qHash() need a handler per kind, as the kinds differ in what they store
 * besides the time.
 */
#include "habitreminder.h"

#include "habitperiod.h"

#include <QDebug>

QString HabitReminderDaily::toString() const {
    return QStringLiteral("HabitReminderDaily{time: %1}").arg(m_time.toString());
}

QString HabitReminderAtDayOfPeriod::toString() const {
    return QStringLiteral("HabitReminderAtDayOfPeriod{day: %1, time: %2}")
        .arg(m_day)
        .arg(m_time.toString());
}

QString HabitReminderAtDayOfWeek::toString() const {
    return QStringLiteral("HabitReminderAtDayOfWeek{dow: %1, time: %2}")
        .arg(m_dow)
        .arg(m_time.toString());
}

qint64 HabitReminder::id() const {
    return std::visit([](const auto& reminder) { return reminder.id(); }, m_value);
}

Time HabitReminder::time() const {
    return std::visit([](const auto& reminder) { return reminder.time(); }, m_value);
}

bool HabitReminder::isInRange(const HabitPeriod& period) const {
    const Time t = time();
    // Applies to all kinds before the day is looked at; 23:59 passes, 24:00 does not.
    if (t.hour() < 0 || t.hour() > 23 || t.minute() < 0 || t.minute() > 59)
        return false;
    return map([](const HabitReminderDaily&) { return true; },
               [&](const HabitReminderAtDayOfPeriod& r) {
                   // Returns before the day is compared with a length, because the gap between due
                   // weekdays varies. The 0 for this kind below is therefore never used and only
                   // completes the map() call.
                   if (period.is<HabitPeriodDaysOfWeek>())
                       return true;
                   // The longest month has 31 days.
                   const int length =
                       period.map([](const HabitPeriodSeveralInDays& p) { return p.days(); },
                                  [](const HabitPeriodDaysOfWeek&) { return 0; },
                                  [](const HabitPeriodMonths&) { return 31; },
                                  [](const HabitPeriodNothing&) { return 1; });
                   // Days count from 0: a 7-day period takes 0 to 6, a month 0 to 30, and a habit
                   // without a calendar only 0. A period of zero days takes none.
                   return r.day() >= 0 && r.day() < length;
               },
               [](const HabitReminderAtDayOfWeek& r) { return r.dow() >= 1 && r.dow() <= 7; });
}

QString HabitReminder::toString() const {
    return std::visit([](const auto& reminder) { return reminder.toString(); }, m_value);
}

size_t qHash(const HabitReminder& reminder, size_t seed) noexcept {
    // The kind takes part so that a daily reminder and one on day 0 of the period at the same
    // time do not collide; the id does not, to follow equality.
    const size_t kind = qHash(static_cast<int>(reminder.value().index()), seed);
    // A daily reminder has only its time to add to the kind.
    return reminder.map([&](const HabitReminderDaily& r) { return kind ^ qHash(r.time(), seed); },
                        [&](const HabitReminderAtDayOfPeriod& r) {
                            return kind ^ qHashMulti(seed, r.day(), r.time());
                        },
                        [&](const HabitReminderAtDayOfWeek& r) {
                            return kind ^ qHashMulti(seed, r.dow(), r.time());
                        });
}

QDebug operator<<(QDebug debug, const HabitReminder& reminder) {
    // Restores the stream's settings on return, so noquote() and nospace() affect this text only.
    QDebugStateSaver saver(debug);
    debug.noquote().nospace() << reminder.toString();
    return debug;
}
