# habit card and step cells
list(APPEND APP_CPP_SOURCES
    card/habitsizes.h card/habitsizes.cpp
    card/habitcardfacts.h card/habitcardfacts.cpp
    card/stepfacts.h card/stepfacts.cpp
    card/habitcardstate.h card/habitcardstate.cpp
    card/stepcellstate.h card/stepcellstate.cpp
    card/habitchangedtypeqml.h
    card/habitcards.h card/habitcards.cpp
    card/dayshape.h card/dayshape.cpp
    card/celltext.h card/celltext.cpp
    card/stepcover.h card/stepcover.cpp
    card/stepcelllook.h
    card/stepface.h card/stepface.cpp
    card/stepcellsrow.h card/stepcellsrow.cpp
    card/gradientsweep.h card/gradientsweep.cpp
)

list(APPEND APP_QML_FILES
    qml/card/HabitCard.qml
    qml/card/HabitHeader.qml
    qml/card/StepGrid.qml
    qml/card/HabitFooter.qml
    qml/card/CardGradient.qml
    qml/card/CardIconButton.qml
    qml/card/InfoLine.qml
    qml/card/BackgroundHint.qml
    qml/card/ResetPenaltyDialog.qml
    qml/card/HabitsDensitySlider.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
