# Home-screen list data, the channels to the native side and the background entry
topwork_add_test(tst_habitswidgetdata SOURCES ${CMAKE_CURRENT_LIST_DIR}/widget/tst_habitswidgetdata.cpp)
topwork_add_test(tst_methodchannel SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_plugins/tst_methodchannel.cpp)
topwork_add_test(tst_pluginservices SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_plugins/tst_pluginservices.cpp)
