# Ordered lists, state and reminders
topwork_add_test(tst_itemslist SOURCES ${CMAKE_CURRENT_LIST_DIR}/state/tst_itemslist.cpp)
