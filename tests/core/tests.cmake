# Each area keeps its tests in a fragment of its own.
include(${CMAKE_CURRENT_LIST_DIR}/store.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/l10n.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/model.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/state.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/persistence.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/dump.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/save_habit.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/widget.cmake)
