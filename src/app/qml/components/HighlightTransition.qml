pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Paints a colour behind one child that fades in over the first fifth of `animation`, holds, and
// fades out over the last fifth.
Item {
    id: root

    property real animation: 0
    property color color: Theme.highlightColor
    default property alias content: holder.data

    readonly property real fraction: Motion.highlight(root.animation)
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Rectangle {
        objectName: "highlight_background"
        anchors.fill: parent
        color: root.color
        opacity: root.fraction
        visible: root.fraction > 0
    }

    // Sized by bindings rather than by anchors, which take effect only once the holder is
    // complete: until then the content would be laid out at no width, its texts twice.
    Item {
        id: holder
        width: root.width
        height: root.height
    }
}
