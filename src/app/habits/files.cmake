# habits
list(APPEND APP_QML_FILES qml/habits/ScreenActiveHabitsContent.qml qml/habits/NewHabitButton.qml)
