set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/env.h ${_dir}/env.cpp
    ${_dir}/services.h
    ${_dir}/platform.h)
