# statistic: one strip per habit, as a section of the main screen and as a screen of its own
list(APPEND APP_CPP_SOURCES
    statistic/habitstrip.h statistic/habitstrip.cpp
    statistic/statisticlist.h statistic/statisticlist.cpp
    statistic/stripgeometry.h statistic/stripgeometry.cpp
)

list(APPEND APP_QML_FILES
    qml/statistic/ScreenStatistic.qml
    qml/statistic/ScreenStatisticContent.qml
    qml/statistic/StatisticEntry.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
