#include "notificationitem.h"

QString NotificationItem::toString() const {
    return QStringLiteral("NotificationItem{id: %1, habitId: %2, contentTitle: %3, periodDays: %4, "
                          "periodStartDateInt: %5, periodOffsetDays: %6, minuteInDay: %7}")
        .arg(id)
        .arg(habitId)
        .arg(contentTitle)
        .arg(periodDays)
        .arg(periodStartDateInt)
        .arg(periodOffsetDays)
        .arg(minuteInDay);
}
