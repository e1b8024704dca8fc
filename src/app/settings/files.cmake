# settings: the settings screen and what it needs from the program
list(APPEND APP_CPP_SOURCES
    settings/debugactions.h settings/debugactions.cpp
    settings/featureflag.h settings/featureflag.cpp
    settings/traysetting.h settings/traysetting.cpp
)

list(APPEND APP_QML_FILES
    qml/settings/ScreenDebug.qml
    qml/settings/ScreenSettings.qml
    qml/settings/SettingsSwitch.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
