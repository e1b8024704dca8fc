set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/catalogue.h
    ${_dir}/applocalizations.h ${_dir}/applocalizations.cpp
    ${_dir}/applocalizations_en.h ${_dir}/applocalizations_en.cpp
    ${_dir}/applocalizations_ru.h ${_dir}/applocalizations_ru.cpp
    ${_dir}/plural.h ${_dir}/plural.cpp)
