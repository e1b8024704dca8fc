# about: the about screen, the information block and the rating and feedback panel
list(APPEND APP_CPP_SOURCES
    about/aboutinfo.h about/aboutinfo.cpp
    about/rateusform.h about/rateusform.cpp
)

list(APPEND APP_QML_FILES
    qml/about/AccentButton.qml
    qml/about/AuthorsWidget.qml
    qml/about/MarkUsWidget.qml
    qml/about/RateUsWidget.qml
    qml/about/ScreenAbout.qml
    qml/about/ScreenFeedback.qml
)

target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
