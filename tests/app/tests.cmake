# Application: smoke test of the real executable and the app library's C++ types
topwork_add_test(tst_smoke SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_smoke.cpp)
target_compile_definitions(tst_smoke PRIVATE TOPWORK_APP_BINARY="$<TARGET_FILE:topwork_firstframe>")
add_dependencies(tst_smoke topwork_firstframe)

topwork_add_test(tst_desktopurlhandler SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_desktopurlhandler.cpp LIBS topwork_app)
topwork_add_test(tst_windowfit SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowfit.cpp LIBS topwork_app)
topwork_add_test(tst_widelayout SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_widelayout.cpp LIBS topwork_app)
topwork_add_test(tst_shadows SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_shadows.cpp
    LIBS topwork_app Qt6::Quick)
topwork_add_test(tst_windowincubation SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_windowincubation.cpp
    LIBS topwork_app Qt6::Quick)
topwork_add_test(tst_directpainteditem SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_directpainteditem.cpp
    LIBS topwork_app Qt6::Quick)
topwork_add_test(tst_paintedshader SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_paintedshader.cpp
    LIBS topwork_app Qt6::Quick)
topwork_add_test(tst_rasterglyphs SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_rasterglyphs.cpp
    LIBS topwork_app)
topwork_add_test(tst_graphicswarmup SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_graphicswarmup.cpp
    LIBS topwork_app Qt6::Quick)

include(${CMAKE_CURRENT_LIST_DIR}/habits.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/plans.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/card.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/save_habit.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dump.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/news.cmake)

# The catalogue as the screens read it
topwork_add_test(tst_l10nbridge SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_l10nbridge.cpp
    LIBS topwork_app topwork_appplugin Qt6::Qml)
# Signals that end the program quit the event loop, so that the store writes its last change
if(UNIX)
add_executable(signal_writer ${CMAKE_CURRENT_LIST_DIR}/shell/signal_writer.cpp)
target_link_libraries(signal_writer PRIVATE topwork_app topwork_core)
topwork_add_test(tst_quitsignals SOURCES ${CMAKE_CURRENT_LIST_DIR}/shell/tst_quitsignals.cpp)
target_compile_definitions(tst_quitsignals PRIVATE
    TOPWORK_SIGNAL_WRITER="$<TARGET_FILE:signal_writer>")
add_dependencies(tst_quitsignals signal_writer)
endif()

# Statistics: the strip's geometry, its step texts and the list of entries
topwork_add_test(tst_statistic
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/statistic/tst_statistic.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app Qt6::Quick)

# Settings: the developer screen's actions and the feature flags the screens follow
topwork_add_test(tst_debugactions
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/settings/tst_debugactions.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app)
topwork_add_test(tst_loaderservice SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_loaderservice.cpp
    LIBS topwork_app Qt6::Qml)
topwork_add_test(tst_startupfonts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_startupfonts.cpp
    LIBS topwork_app Qt6::Gui)
topwork_add_test(tst_heapreserve SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_heapreserve.cpp
    LIBS topwork_app)
topwork_add_test(tst_sidethread SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_sidethread.cpp
    LIBS topwork_app)
topwork_add_test(tst_storepreload SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_storepreload.cpp
    LIBS topwork_app)
topwork_add_test(tst_iconfont SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_iconfont.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_iconfont PRIVATE TOPWORK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
