# save_habit
