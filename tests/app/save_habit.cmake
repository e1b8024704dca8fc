# The habit editor's form for the screen and the date picker
topwork_add_test(tst_savehabitform
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_savehabitform.cpp
    LIBS topwork_app)
topwork_add_test(tst_datepicker
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_datepicker.cpp
    LIBS topwork_app topwork_appplugin Qt6::Quick Qt6::QuickControls2)
