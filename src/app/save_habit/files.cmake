# save_habit: the habit editor screen, its form for QML and the date picker
list(APPEND APP_CPP_SOURCES
    save_habit/savehabitargs.h save_habit/savehabitargs.cpp
    save_habit/savehabitform.h save_habit/savehabitform.cpp
    save_habit/datepicker.h save_habit/datepicker.cpp
    save_habit/formtext.h save_habit/formtext.cpp
    save_habit/habitgradients.h save_habit/habitgradients.cpp
)

list(APPEND APP_QML_FILES
    qml/save_habit/ScreenSaveHabit.qml
    qml/save_habit/DatePickerDialog.qml
    qml/save_habit/DatePickerDay.qml
    qml/save_habit/FieldLabel.qml
    qml/save_habit/FormComboBox.qml
    qml/save_habit/FormTextField.qml
    qml/save_habit/FormParagraphField.qml
    qml/save_habit/NumberField.qml
    qml/save_habit/FieldMenuButton.qml
    qml/save_habit/RedHint.qml
    qml/save_habit/PeriodEditor.qml
    qml/save_habit/StepsEditor.qml
    qml/save_habit/GradientSelector.qml
    qml/save_habit/GradientBox.qml
    qml/save_habit/LettersEditor.qml
    qml/save_habit/StartDateField.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
