set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/valueutils.h ${_dir}/valueutils.cpp
    ${_dir}/stringx.h ${_dir}/stringx.cpp
    ${_dir}/comparablex.h
    ${_dir}/mathx.h
    ${_dir}/listx.h)
