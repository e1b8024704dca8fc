import QtQuick
import QtQuick.Controls
import TopWork

// One entry of the bottom bar: its icon over its label, tinted while selected.
AbstractButton {
    id: root

    property string iconName
    property bool selected: false
    property color selectedColor
    property color unselectedColor

    readonly property color tint: root.selected ? root.selectedColor : root.unselectedColor

    implicitWidth: Math.max(64, root.implicitContentWidth + 8)
    implicitHeight: 56
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        color: root.pressed ? Qt.rgba(root.selectedColor.r, root.selectedColor.g, root.selectedColor.b, 0.12) : "transparent"
    }

    // No ids inside: the style creates the content late, and an id would make it early.
    contentItem: Item {
        // The column's own width: its place (centred) depends on this item's width, and so
        // childrenRect would feed back into itself.
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0

        Column {
            anchors.centerIn: parent
            spacing: 2

            MaterialIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.iconName
                size: 24
                color: root.tint
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.text
                color: root.tint
                font.family: Theme.fontFamily
                // The same size selected or not, so that the bar does not move.
                font.pixelSize: 13
            }
        }
    }
}
