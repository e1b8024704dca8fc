# News and about: the announcements in their order by features, their pictures, their labels and
# links; the information block; the rating and feedback panel's states and events
topwork_add_test(tst_news SOURCES ${CMAKE_CURRENT_LIST_DIR}/news/tst_news.cpp LIBS topwork_app)
topwork_add_test(tst_rateusform SOURCES ${CMAKE_CURRENT_LIST_DIR}/about/tst_rateusform.cpp
    LIBS topwork_app)
