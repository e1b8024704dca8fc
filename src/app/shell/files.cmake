# Application shell: catalogue, theme and state published to the screens
list(APPEND APP_CPP_SOURCES
    shell/l10nbridge.h shell/l10nbridge.cpp
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
