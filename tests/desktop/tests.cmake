# The desktop program: command line, window placement, the running copy's socket, and the real
# binary run as a child process
topwork_add_test(tst_commandline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandline.cpp LIBS topwork_desktop)
topwork_add_test(tst_instanceserver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_instanceserver.cpp LIBS topwork_desktop)
topwork_add_test(tst_desktopprocess SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopprocess.cpp)
target_compile_definitions(tst_desktopprocess PRIVATE TOPWORK_BINARY="$<TARGET_FILE:topwork>")
add_dependencies(tst_desktopprocess topwork)

topwork_add_test(tst_install SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_install.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_install PRIVATE
    TOPWORK_CMAKE="${CMAKE_COMMAND}" TOPWORK_BUILD_DIR="${CMAKE_BINARY_DIR}")
add_dependencies(tst_install topwork topwork_icons)

# Reminders against a session bus and a notification server of the test's own
topwork_add_test(tst_reminders SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reminders.cpp
    ${CMAKE_CURRENT_LIST_DIR}/testbus.h LIBS topwork_desktop)
topwork_add_test(tst_reminderschedule SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_reminderschedule.cpp LIBS topwork_desktop)

# The tray icon against a tray host and a notification server on a session bus of the test's own
topwork_add_test(tst_tray SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_tray.cpp
    ${CMAKE_CURRENT_LIST_DIR}/testbus.h LIBS topwork_desktop Qt6::GuiPrivate Qt6::DBus)
