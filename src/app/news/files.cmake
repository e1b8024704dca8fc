# news: the built-in announcements of features
list(APPEND APP_CPP_SOURCES
    news/newsentries.h news/newsentries.cpp
    news/newslistmodel.h news/newslistmodel.cpp
)

list(APPEND APP_QML_FILES
    qml/news/NewsItemBase.qml
    qml/news/ScreenNews.qml
)

# The news pictures, rendered from the application itself by tools/make_news_pictures.sh. The
# backup animation is the one the backup screen shows, under the name the news give it.
set(_news_picture_names
    windows.webp linux.webp app_widget.webp stories.png expand_habit.gif habit_scrips.webp
    hiden_motivational_phrase.webp flexible_periodicity.gif monochrome_background.webp
    steps_count.webp notification_action.webp change_start_date.webp set_of_reading_people.webp
    dense_habits.webp disabling_notifications.webp period_dows.webp change_period.webp
    skip_days.webp reordering.webp periodicity.webp reminders.webp half_year.webp pdf_tracker.png
    rainbow_gradient.webp color_scheme.webp letters_21.webp beta_testing.webp
    demo_web_site.webp future_habits.webp telegram.webp web_site.webp)
set(_news_aliases)
foreach(_name ${_news_picture_names})
    set(_picture ${PROJECT_SOURCE_DIR}/assets/top_work_news/${_name})
    set_source_files_properties(${_picture} PROPERTIES QT_RESOURCE_ALIAS "assets/${_name}")
    list(APPEND _news_aliases ${_picture})
endforeach()
set_source_files_properties(${PROJECT_SOURCE_DIR}/assets/dump.gif
    PROPERTIES QT_RESOURCE_ALIAS "assets/dump.gif")
qt_add_resources(topwork_app "topwork_news_pictures"
    PREFIX "/top_work_news"
    FILES ${_news_aliases} ${PROJECT_SOURCE_DIR}/assets/dump.gif
)

target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
