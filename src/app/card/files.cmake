# card
list(APPEND APP_QML_FILES qml/card/HabitCard.qml)
