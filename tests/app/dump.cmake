# The system's file dialog behind backups
topwork_add_test(tst_filedialogs
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/dump/tst_filedialogs.cpp
    LIBS topwork_app topwork_appplugin Qt6::Quick Qt6::QuickControls2)
