# The desktop program: command line, window placement, the running copy's socket, and the real
# binary run as a child process
topwork_add_test(tst_commandline SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_commandline.cpp LIBS topwork_desktop)
topwork_add_test(tst_instanceserver SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_instanceserver.cpp LIBS topwork_desktop)
topwork_add_test(tst_desktopprocess SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopprocess.cpp)
target_compile_definitions(tst_desktopprocess PRIVATE TOPWORK_BINARY="$<TARGET_FILE:topwork>")
add_dependencies(tst_desktopprocess topwork)
