# main screen: sections, bottom bar, "More" menu, title bar, placeholders of screens to come
list(APPEND APP_CPP_SOURCES
    main/mainscreenmodel.h main/mainscreenmodel.cpp
    main/debugclock.h main/debugclock.cpp
    main/windowfit.h main/windowfit.cpp
    main/windowincubation.h main/windowincubation.cpp
    main/heapreserve.h main/heapreserve.cpp
    main/startupfonts.h main/startupfonts.cpp
    main/loaderservice.h main/loaderservice.cpp
    main/rasterglyphs.h main/rasterglyphs.cpp
    main/graphicswarmup.h main/graphicswarmup.cpp
    main/sidethread.h main/sidethread.cpp
    main/storepreload.h main/storepreload.cpp
)

list(APPEND APP_QML_FILES
    qml/main/AppScreen.qml
    qml/main/AppShell.qml
    qml/main/BottomBar.qml
    qml/main/BottomBarEntry.qml
    qml/main/InstallUpdateWidget.qml
    qml/main/MaterialIcon.qml
    qml/main/MoreMenu.qml
    qml/main/MoreMenuEntry.qml
    qml/main/PlaceholderScreen.qml
    qml/main/ScreenActiveHabits.qml
    qml/main/ScreenMain.qml
    qml/main/SectionPlaceholder.qml
    qml/main/TitleBar.qml
    qml/main/TitleBarButton.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
