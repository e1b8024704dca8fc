# Application shell: catalogue, theme, analytics and the named screens published to the screens
list(APPEND APP_CPP_SOURCES
    shell/l10nbridge.h shell/l10nbridge.cpp
    shell/apptheme.h shell/apptheme.cpp
    shell/appanalytics.h shell/appanalytics.cpp
    shell/navigation.h shell/navigation.cpp
    shell/links.h
    shell/valuetypes.h
    shell/quitsignals.h shell/quitsignals.cpp
    shell/bundledfonts.h shell/bundledfonts.cpp
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
