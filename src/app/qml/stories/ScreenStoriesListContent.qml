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

    StoriesListEnds {
        id: ends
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

        header: ends.hint
        onHeaderItemChanged: {
            const hint = list.headerItem;
            if (hint)
                hint.width = Qt.binding(() => list.width);
        }

        delegate: StoryItem {
            width: ListView.view.width
            onCreateHabitClicked: Stories.onCreateHabitClicked(habitMotivation, habitName)
        }

        footer: ends.spacer
        onFooterItemChanged: {
            const bottom = list.footerItem;
            if (bottom)
                bottom.width = Qt.binding(() => list.width);
        }
    }
}
