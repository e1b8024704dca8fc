set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/newscallbacks.h
    ${_dir}/newscallbacksimpl.h ${_dir}/newscallbacksimpl.cpp)
