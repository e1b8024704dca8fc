pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The main screen's navigation: one entry per section, then "More". A bar along the bottom, or on
// a wide window a rail down the side (`vertical`), with the same entries. Plain items: the bar is
// on every first frame.
Item {
    id: root

    property bool vertical: false
    // {icon, label} per section.
    property var sections: []
    property int selectedIndex: 0
    property string moreLabel
    readonly property Item moreEntry: more

    // Entry `index` was tapped; the last index is "More".
    signal tapped(int index)

    implicitHeight: root.vertical ? 0 : entries.implicitHeight
    implicitWidth: root.vertical ? WideLayout.railWidth : 0

    Rectangle {
        anchors.fill: parent
        color: AppTheme.dark ? "#212121" : "#FFFFFF"
    }

    // A light theme lifts the bar off the page with a soft shadow, a dark one with a hairline.
    Rectangle {
        visible: !root.vertical
        anchors.bottom: parent.top
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#00000000" }
            GradientStop { position: 1; color: AppTheme.dark ? "#40000000" : "#24000000" }
        }
    }

    // The rail's edge against the page.
    Rectangle {
        visible: root.vertical
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: AppTheme.dark ? "#40000000" : "#1F000000"
    }

    // Equal entries side by side, or one under another on the rail; placed by bindings, so that
    // the start of every run does not load the layouts module for this bar alone.
    Item {
        id: entries

        readonly property int count: root.sections.length + 1
        readonly property real entryWidth: root.vertical ? entries.width
                                                         : entries.width / entries.count
        readonly property real entryHeight: root.vertical ? 64 : 56
        readonly property real rowSpacing: root.vertical ? 4 : 0

        function xOf(index: int): real {
            return root.vertical ? 0 : index * entries.entryWidth;
        }
        function yOf(index: int): real {
            return root.vertical ? index * (entries.entryHeight + entries.rowSpacing) : 0;
        }

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.vertical ? 8 : 0
        implicitHeight: root.vertical
                        ? entries.count * entries.entryHeight + (entries.count - 1) * entries.rowSpacing
                        : entries.entryHeight

        Repeater {
            model: root.sections

            BottomBarEntry {
                required property var modelData
                required property int index

                objectName: "bottom_item_" + index
                x: entries.xOf(index)
                y: entries.yOf(index)
                width: entries.entryWidth
                height: entries.entryHeight
                iconName: modelData.icon
                text: modelData.label
                selected: index === root.selectedIndex
                selectedColor: AppTheme.dark ? AppTheme.accent : AppTheme.primary
                unselectedColor: Theme.greyColor(AppTheme.dark)
                onClicked: root.tapped(index)
            }
        }

        BottomBarEntry {
            id: more
            objectName: "bottom_item_more"
            x: entries.xOf(root.sections.length)
            y: entries.yOf(root.sections.length)
            width: entries.entryWidth
            height: entries.entryHeight
            iconName: "more_horiz"
            text: root.moreLabel
            selectedColor: AppTheme.dark ? AppTheme.accent : AppTheme.primary
            unselectedColor: Theme.greyColor(AppTheme.dark)
            onClicked: root.tapped(root.sections.length)
        }
    }
}
