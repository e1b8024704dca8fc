# plans: the planned habits section and its screen
list(APPEND APP_CPP_SOURCES
    plans/futurehabitscontroller.h plans/futurehabitscontroller.cpp
    plans/futurehabitslistmodel.h plans/futurehabitslistmodel.cpp
)

list(APPEND APP_QML_FILES
    qml/plans/FutureHabitWidget.qml
    qml/plans/NewFutureHabitButton.qml
    qml/plans/NewFutureHabitWidget.qml
    qml/plans/ScreenFutureHabits.qml
    qml/plans/ScreenFutureHabitsContent.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
