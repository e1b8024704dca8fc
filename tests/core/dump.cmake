# Backup text: the scrambler and saving and restoring the store
topwork_add_test(tst_crypto SOURCES ${CMAKE_CURRENT_LIST_DIR}/dump/tst_crypto.cpp)
topwork_add_test(tst_dumpmanager SOURCES ${CMAKE_CURRENT_LIST_DIR}/dump/tst_dumpmanager.cpp)
topwork_add_test(tst_backupfiles SOURCES ${CMAKE_CURRENT_LIST_DIR}/dump/tst_backupfiles.cpp)
