#pragma once

#include "entity/habit.h"
#include "save_habit/savehabitcallbacks.h"

// Hands out fixed ids and counts the calls, so tests can tell which ids a form took.
class FakeSaveHabitCallbacks final : public SaveHabitCallbacks {
public:
    FakeSaveHabitCallbacks(qint64 habitId, qint64 reminderId)
        : m_habitId(habitId)
        , m_reminderId(reminderId) {}

    qint64 getNextHabitId() override {
        ++habitIdCalls;
        return m_habitId;
    }
    qint64 getNextHabitReminderId() override {
        ++reminderIdCalls;
        return m_reminderId;
    }
    qint64 getNextFutureHabitId() override {
        ++futureHabitIdCalls;
        return 0;
    }
    void onHabitSaved(const Habit& habit) override { saved.append(habit); }

    int habitIdCalls = 0;
    int reminderIdCalls = 0;
    int futureHabitIdCalls = 0;
    QList<Habit> saved;

private:
    qint64 m_habitId;
    qint64 m_reminderId;
};
