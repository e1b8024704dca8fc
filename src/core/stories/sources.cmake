set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/storiescallbacks.h
    ${_dir}/storiesrepo.h ${_dir}/storiesrepo.cpp
    ${_dir}/storiesrepocloud.h ${_dir}/storiesrepocloud.cpp
    ${_dir}/docdb/docdb.h
    ${_dir}/docdb/couchdocdb.h ${_dir}/docdb/couchdocdb.cpp)
