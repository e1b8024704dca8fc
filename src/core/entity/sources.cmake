set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/notificationitem.h ${_dir}/notificationitem.cpp)
