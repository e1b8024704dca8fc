# gradient and colour-scheme tables
set(_dir ${CMAKE_CURRENT_LIST_DIR})
target_sources(topwork_core PRIVATE
    ${_dir}/gradients.h ${_dir}/gradients.cpp
    ${_dir}/colorschemes.h ${_dir}/colorschemes.cpp)
