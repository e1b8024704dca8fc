# stories: the stories list (a section of the main screen and a screen of its own) and the
# screen that publishes a story
list(APPEND APP_CPP_SOURCES
    stories/storiesbridge.h stories/storiesbridge.cpp
)

list(APPEND APP_QML_FILES
    qml/stories/CreateStoryButton.qml
    qml/stories/ScreenCreateStory.qml
    qml/stories/ScreenStoriesList.qml
    qml/stories/ScreenStoriesListContent.qml
    qml/stories/SelectableText.qml
    qml/stories/StoryField.qml
    qml/stories/StoriesListEnds.qml
    qml/stories/StoryItem.qml
)

# The generated type registration includes the C++ types' headers by their bare names.
target_include_directories(topwork_app PRIVATE ${CMAKE_CURRENT_LIST_DIR})
