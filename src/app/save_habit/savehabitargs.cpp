/*
 * Builds the editor's arguments for its two modes; only forEdit fills `habit`, and its presence is
 * what isEditing() tests.
 */
#include "savehabitargs.h"

SaveHabitArgs SaveHabitArgs::forNew(std::optional<QString> name, std::optional<QString> motivation,
                                    bool canPlanForFuture) {
    SaveHabitArgs args;
    args.newHabitName = std::move(name);
    args.newHabitMotivation = std::move(motivation);
    args.canPlanForFuture = canPlanForFuture;
    return args;
}

SaveHabitArgs SaveHabitArgs::forEdit(Habit habit) {
    SaveHabitArgs args;
    // The prefill texts stay unset in this mode.
    args.habit = std::move(habit);
    args.canPlanForFuture = true;
    return args;
}
