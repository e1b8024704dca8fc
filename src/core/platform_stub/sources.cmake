set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/platformstub.h ${_dir}/platformstub.cpp
    ${_dir}/dumpchannelfiles.h ${_dir}/dumpchannelfiles.cpp
    ${_dir}/desktopprefs.h ${_dir}/desktopprefs.cpp)
