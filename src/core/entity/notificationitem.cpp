#include "notificationitem.h"

QString NotificationItem::toString() const {
    return QStringLiteral("NotificationItem{id: %1, habitId: %2, contentTitle: %3, periodDays: %4, "
                          "periodStartDateInt: %5, periodOffsetDays: %6, minuteInDay: %7}")
        // One substitution for all fields: a title holding "%1" must stay as it is.
        .arg(QString::number(id), QString::number(habitId), contentTitle,
             QString::number(periodDays), QString::number(periodStartDateInt),
             QString::number(periodOffsetDays), QString::number(minuteInDay));
}
