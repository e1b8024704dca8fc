#pragma once

#include <QString>
#include <QtGlobal>

// One repeating reminder schedule handed to the platform's notification service.
struct NotificationItem {
    qint64 id = 0;
    qint64 habitId = 0;
    QString contentTitle;
    // Length of the repeating cycle in days; -1 means one calendar month.
    int periodDays = 1;
    // First day of the cycle (year * 10000 + month * 100 + day).
    int periodStartDateInt = 0;
    int periodOffsetDays = 0;
    int minuteInDay = 0;

    friend bool operator==(const NotificationItem&, const NotificationItem&) = default;
    QString toString() const;
};
