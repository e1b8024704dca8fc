# Key-value store and its files
topwork_add_test(tst_storage SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/tst_storage.cpp)
topwork_add_test(tst_storefile SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/tst_storefile.cpp)
topwork_add_test(tst_dailycopies SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/tst_dailycopies.cpp)
topwork_add_test(tst_jsonahead SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/tst_jsonahead.cpp)

add_executable(store_writer ${CMAKE_CURRENT_LIST_DIR}/store/store_writer.cpp)
target_link_libraries(store_writer PRIVATE topwork_core)
topwork_add_test(tst_storecrash SOURCES ${CMAKE_CURRENT_LIST_DIR}/store/tst_storecrash.cpp)
target_compile_definitions(tst_storecrash PRIVATE TOPWORK_STORE_WRITER="$<TARGET_FILE:store_writer>")
add_dependencies(tst_storecrash store_writer)

# Start-up wiring, platform services and feature flags
topwork_add_test(tst_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/startup/tst_startup.cpp)
