#pragma once

#include "entity/notificationitem.h"

#include <QDate>
#include <QDateTime>
#include <optional>

// When a reminder schedule is due: on the day start + offset + k * periodDays (k = 0, 1, ...),
// or, for a monthly cycle, on the day of each month with that offset from the first (the last
// day of a shorter month), never before the start day; at the item's minute of the day.
namespace ReminderSchedule {

// False for an item no service could read (a damaged store): such an item is never due.
bool isValid(const NotificationItem& item);
bool isDueOn(const NotificationItem& item, const QDate& date);
// The moment of the item on `date`, in local time; a time the clock skips that day is read by
// the offset before the skip.
QDateTime momentOn(const NotificationItem& item, const QDate& date);
// The latest moment at or before `now`, looking back no further than yesterday.
std::optional<QDateTime> lastDueAtOrBefore(const NotificationItem& item, const QDateTime& now);
// The first moment after `now`.
std::optional<QDateTime> nextDueAfter(const NotificationItem& item, const QDateTime& now);

} // namespace ReminderSchedule
