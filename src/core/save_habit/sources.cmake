set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/savehabitcallbacks.h
    ${_dir}/creatingperiod.h ${_dir}/creatingperiod.cpp
    ${_dir}/creatinghabit.h ${_dir}/creatinghabit.cpp)
target_sources(topwork_core PRIVATE
    ${_dir}/savehabitcallbackimpl.h ${_dir}/savehabitcallbackimpl.cpp)
