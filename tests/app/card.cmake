# Habit card and step cells
foreach(_test tst_habitsizes tst_habitcardfacts tst_stepfacts tst_habitcardstate tst_cardpainting)
    topwork_add_test(${_test}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/card/${_test}.cpp ${CMAKE_CURRENT_LIST_DIR}/card/cardfixtures.h
        LIBS topwork_app)
endforeach()

