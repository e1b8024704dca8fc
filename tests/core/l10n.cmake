# l10n tests: catalogues and phrases, value helpers, colour tables
topwork_add_test(tst_applocalizations SOURCES ${CMAKE_CURRENT_LIST_DIR}/l10n/tst_applocalizations.cpp)
topwork_add_test(tst_valueutils SOURCES ${CMAKE_CURRENT_LIST_DIR}/l10n/tst_valueutils.cpp)
topwork_add_test(tst_colortables SOURCES ${CMAKE_CURRENT_LIST_DIR}/l10n/tst_colortables.cpp)
