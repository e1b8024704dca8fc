#pragma once

#include "entity/habit.h"
#include "entity/notificationitem.h"
#include "platform/services.h"

#include <memory>
#include <optional>
#include <stdexcept>

// A reminder that cannot be turned into a repeating schedule.
class NotificationScheduleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decides which reminder schedules to set or cancel when a habit changes, and computes each
// schedule. Holds nothing but the channel; every call works from the habits it is given. Calls
// are made one after another and a failure (a throwing channel, an impossible reminder) stops
// the operation at that point.
class NotificationsFacade {
public:
    explicit NotificationsFacade(std::shared_ptr<NotificationChannel> channel)
        : m_channel(std::move(channel)) {}

    // A finished or archived habit loses the schedules of its reminders and of prevHabit's;
    // otherwise every reminder is (re)set and, given prevHabit, the reminders it no longer has
    // are cancelled.
    void updateNotification(const Habit& habit,
                            const std::optional<Habit>& prevHabit = std::nullopt);
    void cancelNotifications(const Habit& habit);
    void cancelAllShownNotifications();
    void setNotificationsColor(quint32 argb);

    // The schedule of one reminder of a habit whose cycle begins on `date`. Throws
    // NotificationScheduleError for a day-of-period reminder on a weekdays period, whose
    // periods have no fixed length, and for a reminder out of range (HabitReminder::isInRange).
    static NotificationItem makeNotificationItem(const GDate& date, qint64 habitId,
                                                 const QString& name, const HabitPeriod& period,
                                                 const HabitReminder& reminder);
    // Schedules begin with the step after the last open one: once today's step is open, the
    // next reminder falls into a later period.
    static NotificationItem _makeNotificationItem(const Habit& habit,
                                                  const HabitReminder& reminder);

private:
    std::shared_ptr<NotificationChannel> m_channel;
};
