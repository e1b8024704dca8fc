# Stored habit format, migrations and repositories
topwork_add_test(tst_habitmapper SOURCES ${CMAKE_CURRENT_LIST_DIR}/persistence/tst_habitmapper.cpp)
topwork_add_test(tst_habitmigrations SOURCES ${CMAKE_CURRENT_LIST_DIR}/persistence/tst_habitmigrations.cpp)
topwork_add_test(tst_repo SOURCES ${CMAKE_CURRENT_LIST_DIR}/persistence/tst_repo.cpp)
