/*
 * Turns the reminders of a habit into schedules and passes set and cancel calls to the channel.
 * Reminder ids link a habit to its previous state: updateNotification compares them to find
 * schedules that have to go. For each reminder to set, the start date comes from the habit's
 * progress, and the kind of reminder and period decide length, start day and offset. Nothing
 * scheduled is remembered here, so a reminder dropped from a habit is cancelled only when the
 * caller passes prevHabit.
 */
#include "notificationsfacade.h"

#include "startup/logutil.h"

#include <QList>

void NotificationsFacade::updateNotification(const Habit& habit,
                                             const std::optional<Habit>& prevHabit) {
    if (habit.isFinished() || habit.archived()) {
        // Ids are gathered first so that one found in both states is cancelled once: reminders 4
        // and 5 now, 5 and 6 before, give cancels for 4, 5 and 6.
        QList<qint64> ids;
        auto note = [&ids](const Habit& h) {
            for (const HabitReminder& reminder : h.reminders())
                if (!ids.contains(reminder.id()))
                    ids.append(reminder.id());
        };
        note(habit);
        if (prevHabit)
            note(*prevHabit);
        for (qint64 id : ids)
            m_channel->cancelNotification(id);
        return;
    }
    QList<qint64> setIds;
    for (const HabitReminder& reminder : habit.reminders()) {
        // A damaged reminder is left unscheduled rather than handed on with a day the service
        // would compute wrongly or overflow on; not being noted, a schedule prevHabit had under
        // its id is cancelled below.
        if (!reminder.isInRange(habit.period())) {
            LogUtil::d(QStringLiteral("NotificationsFacade: reminder %1 of habit %2 is out of "
                                      "range and is not scheduled")
                           .arg(reminder.id())
                           .arg(habit.id()));
            continue;
        }
        setIds.append(reminder.id());
        m_channel->setNotification(_makeNotificationItem(habit, reminder));
    }
    // Runs after the new schedules are set. With reminders 4 and 5 before and 5 and 7 now, 5 and 7
    // have been set and only 4 is cancelled.
    if (!prevHabit)
        return;
    for (const HabitReminder& reminder : prevHabit->reminders())
        if (!setIds.contains(reminder.id()))
            m_channel->cancelNotification(reminder.id());
}

void NotificationsFacade::cancelNotifications(const Habit& habit) {
    for (const HabitReminder& reminder : habit.reminders())
        m_channel->cancelNotification(reminder.id());
}

void NotificationsFacade::cancelAllShownNotifications() {
    m_channel->cancelAllShownNotifications();
}

void NotificationsFacade::setNotificationsColor(quint32 argb) {
    m_channel->setNotificationsColor(argb);
}

NotificationItem NotificationsFacade::makeNotificationItem(const GDate& date, qint64 habitId,
                                                           const QString& name,
                                                           const HabitPeriod& period,
                                                           const HabitReminder& reminder) {
    // Checked before anything is computed, because the branches below copy the day into the offset
    // without looking at its range.
    if (!reminder.isInRange(period))
        throw NotificationScheduleError("reminder out of range");
    NotificationItem item;
    item.id = reminder.id();
    item.habitId = habitId;
    item.contentTitle = name;
    item.minuteInDay = reminder.time().minuteInDay();
    reminder.map(
        [&](const HabitReminderDaily&) {
            item.periodDays = 1;
            item.periodStartDateInt = date.toDayInt();
            item.periodOffsetDays = 0;
        },
        [&](const HabitReminderAtDayOfPeriod& r) {
            item.periodDays = period.map([](const HabitPeriodSeveralInDays& p) { return p.days(); },
                                         [](const HabitPeriodDaysOfWeek&) -> int {
                                             // The return type is spelled out because a lambda
                                             // that only throws would otherwise deduce void,
                                             // unlike its neighbours.
                                             throw NotificationScheduleError(
                                                 "reminderAtDayOfPeriod in periodDaysOfWeek");
                                         },
                                         // The service reads -1 as one calendar month.
                                         [](const HabitPeriodMonths&) { return -1; },
                                         [](const HabitPeriodNothing&) { return 1; });
            item.periodStartDateInt = date.toDayInt();
            // The day goes in unshifted: day 2 in a period of three days gives a length of 3 and
            // an offset of 2.
            item.periodOffsetDays = r.day();
        },
        [&](const HabitReminderAtDayOfWeek& r) {
            item.periodDays = 7;
            // Counts from the start of the week that holds the date, so the start day can lie
            // before the date itself. Weekdays number from 1, hence the subtraction: dow 3 gives
            // offset 2.
            item.periodStartDateInt = date.weekStart().toDayInt();
            item.periodOffsetDays = r.dow() - 1;
        });
    return item;
}

NotificationItem NotificationsFacade::_makeNotificationItem(const Habit& habit,
                                                            const HabitReminder& reminder) {
    // If the last open step is 4, the schedule begins on the start date of step 5.
    const GDate date = habit.stepStart(ProgressX::lastOpenStep(habit) + 1);
    return makeNotificationItem(date, habit.id(), habit.name(), habit.period(), reminder);
}
