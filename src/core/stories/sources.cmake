set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/storiescallbacks.h
    ${_dir}/storiesrepo.h ${_dir}/storiesrepo.cpp)
