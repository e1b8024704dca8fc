# Developer tools
topwork_add_test(tst_gifencoder SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools/tst_gifencoder.cpp
    LIBS topwork_gifencoder Qt6::Gui)
