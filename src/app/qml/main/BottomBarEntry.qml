import QtQuick
import TopWork

// One entry of the bottom bar: its icon over its label, tinted while selected. Plain items and a
// tap handler rather than a control: the bar is on every first frame, and a control for each entry
// made the bar cost as much as the rest of an empty main screen.
Item {
    id: root

    property string iconName
    property string text
    property bool selected: false
    property color selectedColor
    property color unselectedColor

    readonly property color tint: root.selected ? root.selectedColor : root.unselectedColor
    readonly property bool pressed: tap.pressed

    // The icon over its label as a column centred in the entry, each piece centred the way a
    // centring anchor places it (whole pixels where the sizes allow).
    readonly property real columnWidth: Math.max(Theme.iconSize, label.implicitWidth)
    readonly property real columnHeight: Theme.iconSize + 2 + label.implicitHeight
    readonly property real columnX: root.centred(root.width, root.columnWidth)
    readonly property real columnY: root.centred(root.height, root.columnHeight)

    function half(size: real): real {
        return Math.floor(size) % 2 === 1 ? (size + 1) / 2 : size / 2;
    }
    // Where an item of size `inner` starts when centred in one of size `outer`.
    function centred(outer: real, inner: real): real {
        return root.half(outer) - root.half(inner);
    }

    signal clicked()

    implicitWidth: Math.max(64, root.columnWidth + 8)
    implicitHeight: 56

    Accessible.role: Accessible.Button
    Accessible.name: root.text
    Accessible.onPressAction: root.clicked()

    Rectangle {
        anchors.fill: parent
        visible: root.pressed
        color: Qt.rgba(root.selectedColor.r, root.selectedColor.g, root.selectedColor.b, 0.12)
    }

    Text {
        id: icon
        x: root.columnX + root.centred(root.columnWidth, Theme.iconSize)
           + root.centred(Theme.iconSize, icon.implicitWidth)
        y: root.columnY + root.centred(Theme.iconSize, icon.implicitHeight)
        text: root.iconName
        color: root.tint
        font.family: Theme.iconFontFamily
        font.pixelSize: Theme.iconSize
    }

    Text {
        id: label
        x: root.columnX + root.centred(root.columnWidth, label.implicitWidth)
        y: root.columnY + Theme.iconSize + 2
        text: root.text
        color: root.tint
        font.family: Theme.fontFamily
        // The same size selected or not, so that the bar does not move.
        font.pixelSize: 13
    }

    TapHandler {
        id: tap
        onTapped: root.clicked()
    }
}
