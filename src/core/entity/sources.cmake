set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/notificationitem.h ${_dir}/notificationitem.cpp
    ${_dir}/gdate.h ${_dir}/gdate.cpp
    ${_dir}/habitperiod.h ${_dir}/habitperiod.cpp
    ${_dir}/progress.h ${_dir}/progress.cpp
    ${_dir}/habitreminder.h ${_dir}/habitreminder.cpp
    ${_dir}/habit.h ${_dir}/habit.cpp
    ${_dir}/habitchangedtype.h ${_dir}/habitchangedtype.cpp
    ${_dir}/futurehabit.h ${_dir}/futurehabit.cpp
    ${_dir}/deletable.h)
