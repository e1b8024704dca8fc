#include "reminderschedule.h"

#include <QTime>

namespace {

// Far beyond any period the editor offers; a larger value is damage.
constexpr int maxPeriodDays = 100000;
constexpr int maxOffsetDays = 100000;
constexpr int minutesInDay = 24 * 60;

// 20240131 splits into 2024, 1 and 31; an impossible day gives an invalid QDate.
QDate dateOf(int dayInt) {
    return QDate(dayInt / 10000, dayInt / 100 % 100, dayInt % 100);
}

QDate monthlyDueIn(const NotificationItem& item, int year, int month) {
    const QDate first(year, month, 1);
    // The offset counts from zero, so 30 means the 31st; in a 28-day February it is cut to 27, the
    // 28th.
    return first.addDays(qMin(item.periodOffsetDays, first.daysInMonth() - 1));
}

// The first due day on or after `from`.
std::optional<QDate> firstDueFrom(const NotificationItem& item, QDate from) {
    const QDate start = dateOf(item.periodStartDateInt);
    if (from < start)
        from = start;
    if (item.periodDays == -1) {
        // The due day of this month, else of the next one.
        for (int i = 0; i < 2; ++i) {
            // Two rounds are enough: any day of the next month is later than `from`.
            const QDate month = QDate(from.year(), from.month(), 1).addMonths(i);
            const QDate due = monthlyDueIn(item, month.year(), month.month());
            if (due >= from)
                return due;
        }
        return std::nullopt;
    }
    const QDate first = start.addDays(item.periodOffsetDays);
    if (from <= first)
        return first;
    const qint64 past = first.daysTo(from);
    // Rounds up to whole periods: with a period of 7 and `from` 9 days past the first due day, (9
    // + 6) / 7 = 2, so day 14.
    const qint64 periods = (past + item.periodDays - 1) / item.periodDays;
    return first.addDays(periods * item.periodDays);
}

} // namespace

namespace ReminderSchedule {

bool isValid(const NotificationItem& item) {
    return (item.periodDays == -1 || (item.periodDays >= 1 && item.periodDays <= maxPeriodDays)) &&
           item.periodOffsetDays >= 0 && item.periodOffsetDays <= maxOffsetDays &&
           item.minuteInDay >= 0 && item.minuteInDay < minutesInDay &&
           // 20230230 names no day and stays invalid rather than rolling over.
           item.periodStartDateInt > 0 && dateOf(item.periodStartDateInt).isValid();
}

bool isDueOn(const NotificationItem& item, const QDate& date) {
    if (!isValid(item) || !date.isValid())
        return false;
    const std::optional<QDate> due = firstDueFrom(item, date);
    return due && *due == date;
}

QDateTime momentOn(const NotificationItem& item, const QDate& date) {
    const QTime time(item.minuteInDay / 60, item.minuteInDay % 60);
    const QDateTime moment(date, time);
    if (moment.isValid() || !date.isValid())
        return moment;
    // The clock skips this time of the day (the start of summer time): the moment is the one the
    // time names by the offset in force before the skip, so 02:30 comes when the clock that went
    // from 02:00 to 03:00 shows 03:30. Left invalid, it would count as due at every hour of the
    // day and never come due.
    const int offsetBefore = QDateTime(date.addDays(-1), QTime(12, 0)).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

std::optional<QDateTime> lastDueAtOrBefore(const NotificationItem& item, const QDateTime& now) {
    const QDate today = now.date();
    // Yesterday counts because today's moment may still be ahead: at 00:10 an item set for 23:50
    // was last due yesterday.
    for (const QDate& day : {today, today.addDays(-1)}) {
        if (!isDueOn(item, day))
            continue;
        const QDateTime moment = momentOn(item, day);
        if (moment <= now)
            return moment;
    }
    return std::nullopt;
}

std::optional<QDateTime> nextDueAfter(const NotificationItem& item, const QDateTime& now) {
    if (!isValid(item) || !now.isValid())
        return std::nullopt;
    QDate from = now.date();
    // Today's moment may have passed; then the next due day decides.
    for (int i = 0; i < 3; ++i) {
        const std::optional<QDate> due = firstDueFrom(item, from);
        if (!due)
            return std::nullopt;
        const QDateTime moment = momentOn(item, *due);
        // Strictly later, so a moment equal to `now` belongs to lastDueAtOrBefore instead.
        if (moment > now)
            return moment;
        from = due->addDays(1);
    }
    return std::nullopt;
}

} // namespace ReminderSchedule
