# The habit lists: the list model, the reactions to what cards report, the section's wiring
topwork_add_test(tst_habitslistmodel
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/habits/tst_habitslistmodel.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app)
topwork_add_test(tst_habitslistcontroller
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/habits/tst_habitslistcontroller.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app)
topwork_add_test(tst_activehabitssection
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/habits/tst_activehabitssection.cpp
            ${CMAKE_CURRENT_LIST_DIR}/habits/habitsfixture.h
    LIBS topwork_app)
