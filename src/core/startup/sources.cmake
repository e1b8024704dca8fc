set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/logutil.h ${_dir}/logutil.cpp
    ${_dir}/testhooks.h ${_dir}/testhooks.cpp
    ${_dir}/di.h ${_dir}/di.cpp)
