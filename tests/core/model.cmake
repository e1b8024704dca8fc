# model tests
topwork_add_test(tst_gdate SOURCES ${CMAKE_CURRENT_LIST_DIR}/model/tst_gdate.cpp)
topwork_add_test(tst_habitperiod SOURCES ${CMAKE_CURRENT_LIST_DIR}/model/tst_habitperiod.cpp)
topwork_add_test(tst_progress SOURCES ${CMAKE_CURRENT_LIST_DIR}/model/tst_progress.cpp)
topwork_add_test(tst_habit SOURCES ${CMAKE_CURRENT_LIST_DIR}/model/tst_habit.cpp)
topwork_add_test(tst_habitreminder SOURCES ${CMAKE_CURRENT_LIST_DIR}/model/tst_habitreminder.cpp)

# Day arithmetic must not depend on the local clock: the date and period tests run again under
# the daylight-saving rules of both hemispheres.
foreach(_zone "newyork;America/New_York" "sydney;Australia/Sydney")
    list(GET _zone 0 _suffix)
    list(GET _zone 1 _tz)
    foreach(_test tst_gdate tst_habitperiod)
        add_test(NAME ${_test}_${_suffix} COMMAND ${_test})
        set_tests_properties(${_test}_${_suffix} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=${_tz}"
            TIMEOUT 300)
    endforeach()
endforeach()
