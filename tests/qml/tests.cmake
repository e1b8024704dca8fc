# Interface tests: the QML runner and the C++ tests of the interface building blocks.

# One runner for every tst_*.qml of this folder, against the real "TopWork" module. Each file is a
# test of its own, so that files run side by side and one file's failure names itself.
add_executable(tst_qml
    ${CMAKE_CURRENT_LIST_DIR}/tst_qml.cpp
    ${CMAKE_CURRENT_LIST_DIR}/testclock.h
    ${CMAKE_CURRENT_LIST_DIR}/testlog.h
    ${CMAKE_CURRENT_LIST_DIR}/testdata.h
    ${CMAKE_CURRENT_LIST_DIR}/testfiles.h)
target_include_directories(tst_qml PRIVATE ${PROJECT_SOURCE_DIR}/tests/common)
target_link_libraries(tst_qml PRIVATE topwork_core topwork_app topwork_appplugin Qt6::Test
    Qt6::QuickTest Qt6::Quick Qt6::QuickControls2)
target_compile_definitions(tst_qml PRIVATE QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_LIST_DIR}")

# Listed, not globbed: a CONFIGURE_DEPENDS glob makes every build check this folder again first.
set(_qml_test_files
    tst_about
    tst_activehabits
    tst_archivesorting
    tst_askingdialog
    tst_cardgradient
    tst_dailybuilder
    tst_dump
    tst_futurehabits
    tst_habitcard
    tst_keyboard
    tst_news
    tst_savehabit
    tst_screenmain
    tst_settings
    tst_snackbarhost
    tst_statistic
    tst_stories
    tst_stepcell
    tst_textwithicon
    tst_tooltipwidget
    tst_transitions
)
foreach(_name ${_qml_test_files})
    set(_file ${CMAKE_CURRENT_LIST_DIR}/${_name}.qml)
    add_test(NAME tst_qml_${_name} COMMAND tst_qml -input ${_file})
    set_tests_properties(tst_qml_${_name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endforeach()

topwork_add_test(tst_animationmath
    SOURCES ${PROJECT_SOURCE_DIR}/tests/app/tst_animationmath.cpp LIBS topwork_app)
topwork_add_test(tst_dailyticker
    SOURCES ${PROJECT_SOURCE_DIR}/tests/app/tst_dailyticker.cpp LIBS topwork_app)
