# habit editor tests
topwork_add_test(tst_creatingperiod SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_creatingperiod.cpp)
topwork_add_test(tst_creatinghabit SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_creatinghabit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_habit/fakesavehabitcallbacks.h)
topwork_add_test(tst_edithabit SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_edithabit.cpp
    ${CMAKE_CURRENT_LIST_DIR}/save_habit/fakesavehabitcallbacks.h)
topwork_add_test(tst_savehabitcallbackimpl
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/save_habit/tst_savehabitcallbackimpl.cpp)
