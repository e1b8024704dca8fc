# Screen readers: the running application's accessibility tree walked through AT-SPI under a
# virtual X server, in a session bus of its own
if(UNIX AND NOT APPLE)
add_test(NAME tst_atspi
    COMMAND dbus-run-session -- /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/atspi_walk.py
            $<TARGET_FILE:topwork>)
set_tests_properties(tst_atspi PROPERTIES TIMEOUT 120 ENVIRONMENT "QT_QPA_PLATFORM=xcb")
endif()
