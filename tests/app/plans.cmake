# Planned habits: the drop arithmetic, the list model and the section's reactions; the sorting
# screen's reactions
topwork_add_test(tst_futurehabits
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/plans/tst_futurehabits.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app)
