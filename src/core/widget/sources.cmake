set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/habitswidgetdata.h ${_dir}/habitswidgetdata.cpp
    ${_dir}/habitsrequesthandler.h ${_dir}/habitsrequesthandler.cpp)
