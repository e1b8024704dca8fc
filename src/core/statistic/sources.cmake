target_sources(topwork_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/statisticcallbacks.h)
