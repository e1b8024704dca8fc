set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/methodchannel.h ${_dir}/methodchannel.cpp
    ${_dir}/pluginservices.h ${_dir}/pluginservices.cpp
    ${_dir}/platformplugins.h ${_dir}/platformplugins.cpp)
