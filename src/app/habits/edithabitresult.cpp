/*
 * Each factory fills one of the two optionals, and kind() is derived from which one is set,
 * looking at the habit first.
 */
#include "edithabitresult.h"

EditHabitResult EditHabitResult::saved(Habit habit) {
    EditHabitResult result;
    result.habit = std::move(habit);
    return result;
}

EditHabitResult EditHabitResult::planned(FutureHabit futureHabit) {
    EditHabitResult result;
    result.futureHabit = std::move(futureHabit);
    return result;
}

EditHabitResult::Kind EditHabitResult::kind() const {
    if (habit)
        return Saved;
    return futureHabit ? Planned : None;
}
