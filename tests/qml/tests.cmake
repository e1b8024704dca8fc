# Interface tests: the QML runner and the C++ tests of the interface building blocks.

# Every tst_*.qml of this folder runs in one process against the real "TopWork" module.
topwork_add_test(tst_qml
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tst_qml.cpp
        ${CMAKE_CURRENT_LIST_DIR}/testclock.h
        ${CMAKE_CURRENT_LIST_DIR}/testlog.h
    LIBS topwork_app topwork_appplugin Qt6::QuickTest Qt6::Quick Qt6::QuickControls2)
target_compile_definitions(tst_qml PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_LIST_DIR}")

topwork_add_test(tst_animationmath
    SOURCES ${PROJECT_SOURCE_DIR}/tests/app/tst_animationmath.cpp LIBS topwork_app)
topwork_add_test(tst_dailyticker
    SOURCES ${PROJECT_SOURCE_DIR}/tests/app/tst_dailyticker.cpp LIBS topwork_app)
