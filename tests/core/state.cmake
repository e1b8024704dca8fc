# Ordered lists, state and reminders
topwork_add_test(tst_itemslist SOURCES ${CMAKE_CURRENT_LIST_DIR}/state/tst_itemslist.cpp)
topwork_add_test(tst_notificationsfacade SOURCES ${CMAKE_CURRENT_LIST_DIR}/state/tst_notificationsfacade.cpp)
topwork_add_test(tst_demohabits SOURCES ${CMAKE_CURRENT_LIST_DIR}/state/tst_demohabits.cpp)
topwork_add_test(tst_thestate SOURCES ${CMAKE_CURRENT_LIST_DIR}/state/tst_thestate.cpp)
