set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/storage.h ${_dir}/storage.cpp
    ${_dir}/jsonread.h ${_dir}/jsonread.cpp
    ${_dir}/storagejson.h ${_dir}/storagejson.cpp
    ${_dir}/sidefile.h ${_dir}/sidefile.cpp
    ${_dir}/wholefile.h ${_dir}/wholefile.cpp
    ${_dir}/dailycopies.h ${_dir}/dailycopies.cpp
    ${_dir}/storedvalue.h
    ${_dir}/storageprefs.h ${_dir}/storageprefs.cpp
    ${_dir}/features.h ${_dir}/features.cpp
    ${_dir}/itemslist.h ${_dir}/lrucache.h
    ${_dir}/habitreminderidprovider.h ${_dir}/habitreminderidprovider.cpp)
target_sources(topwork_core PRIVATE ${_dir}/habitmapper.h ${_dir}/habitmapper.cpp ${_dir}/habitmigrations.h ${_dir}/habitmigrations.cpp ${_dir}/repo.h ${_dir}/repo.cpp)
target_sources(topwork_core PRIVATE
    ${_dir}/notificationsfacade.h ${_dir}/notificationsfacade.cpp
    ${_dir}/demohabits.h ${_dir}/demohabits.cpp
    ${_dir}/thestate.h ${_dir}/thestate.cpp)
target_sources(topwork_core PRIVATE ${_dir}/crypto.h ${_dir}/crypto.cpp ${_dir}/dumpmanager.h ${_dir}/dumpmanager.cpp)
