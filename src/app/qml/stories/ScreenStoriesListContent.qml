pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The stories, newest first, under a hint; the loading text until the first list has arrived. A
// story published from here brings the top of the list into view.
Item {
    id: root

    readonly property ListView list: list

    Label {
        objectName: "stories_loading"
        visible: !Stories.loaded
        anchors.centerIn: parent
        width: parent.width - 32
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: L10n.t.storiesListLoading
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }

    ScrollToTop {
        id: scroller
        list: list
    }

    Connections {
        target: Stories
        function onStoryCreated() {
            scroller.start();
        }
    }

    ListView {
        id: list
        objectName: "stories_list"
        anchors.fill: parent
        visible: Stories.loaded
        model: Stories.list
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        header: Item {
            objectName: "stories_hint"
            width: ListView.view.width
            implicitHeight: hintRow.implicitHeight + 32 + 1

            Row {
                id: hintRow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 16

                MaterialIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 32
                    text: "info"
                    color: Theme.greyColor(AppTheme.dark)
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: hintRow.width - 48
                    wrapMode: Text.Wrap
                    text: L10n.t.storiesScreenHint
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: Theme.greyColor(AppTheme.dark)
                }
            }

            MenuSeparator {
                anchors.bottom: parent.bottom
                width: parent.width
                padding: 0
                topPadding: 0
                bottomPadding: 0
            }
        }

        delegate: StoryItem {
            width: ListView.view.width
            onCreateHabitClicked: Stories.onCreateHabitClicked(habitMotivation, habitName)
        }

        footer: Item {
            width: ListView.view.width
            height: 90
        }
    }
}
