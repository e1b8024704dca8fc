#pragma once

#include <QtGlobal>

class Habit;

// What the habit editor needs from the rest of the program: fresh ids, and news of each save.
class SaveHabitCallbacks {
public:
    virtual ~SaveHabitCallbacks() = default;

    // Each call issues an id never issued before, so none of them is const.
    virtual qint64 getNextHabitId() = 0;
    virtual qint64 getNextHabitReminderId() = 0;
    virtual qint64 getNextFutureHabitId() = 0;
    // Called once per save, with the habit the editor hands back to its opener.
    virtual void onHabitSaved(const Habit& habit) = 0;
};
