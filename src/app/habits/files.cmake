# habits: the active habits section, the reusable list of habit cards and the new-habit flow
list(APPEND APP_CPP_SOURCES
    habits/activehabitssection.h habits/activehabitssection.cpp
    habits/activehabitsservices.h habits/activehabitsservices.cpp
    habits/demohabitssource.h habits/demohabitssource.cpp
    habits/edithabitresult.h habits/edithabitresult.cpp
    habits/habitslistcontroller.h habits/habitslistcontroller.cpp
    habits/habitslistmodel.h habits/habitslistmodel.cpp
    habits/thestateqml.h
    habits/newhabitflow.h habits/newhabitflow.cpp
    habits/productdescription.h habits/productdescription.cpp
)

list(APPEND APP_QML_FILES
    qml/habits/DescriptionWidget.qml
    qml/habits/DownloadUpdateWidget.qml
    qml/habits/HabitsList.qml
    qml/habits/HabitsListCard.qml
    qml/habits/HabitsListCardsRow.qml
    qml/habits/HabitsListRow.qml
    qml/habits/HeaderPanel.qml
    qml/habits/ListEnds.qml
    qml/habits/NewHabitButton.qml
    qml/habits/ScreenActiveHabitsContent.qml
    qml/habits/ScreenArchive.qml
    qml/habits/ScreenReordering.qml
    qml/habits/UnreadableDataDialog.qml
    qml/habits/WhatsNewWidget.qml
)

# The demo pictures of the product description, rendered from the application itself with the
# sample habits (the title bar and the first two cards, above the floating button):
#   QT_SCALE_FACTOR=2 topwork_screenshot --demo --density 0 --size 400x640 --wait 9000 \
#       --theme light|dark --top 1022 --quality 85 --out assets/demo.webp|demo_dark.webp
# The catalogue names these paths ("assets/demo.webp").
qt_add_resources(topwork_app "topwork_demo_pictures"
    PREFIX "/"
    BASE "${PROJECT_SOURCE_DIR}"
    FILES
        ${PROJECT_SOURCE_DIR}/assets/demo.webp
        ${PROJECT_SOURCE_DIR}/assets/demo_dark.webp
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
