import QtQuick
import TopWork

// The stories on a screen of their own, with the button that tells about a habit.
AppScreen {
    id: root

    objectName: "screen_stories_list"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Истории" : "Stories"
        showBack: true
    }

    ScreenStoriesListContent {
        anchors.fill: parent
    }

    CreateStoryButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        // Rises above a transient message rather than hiding under it.
        anchors.bottomMargin: 16 + (Snackbars.host && Snackbars.host.showing
                                    ? Theme.snackbarMinHeight : 0)

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.snackbarAnimationDuration
            }
        }
    }
}
