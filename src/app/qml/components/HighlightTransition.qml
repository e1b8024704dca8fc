pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Paints a colour behind one child that fades in over the first fifth of `animation`, holds, and
// fades out over the last fifth.
Item {
    id: root

    property real animation: 0
    property color color: Theme.highlightColor

    readonly property real fraction: Motion.highlight(root.animation)
    // The child declared inside, which comes after the colour's host. It is a child of this item
    // itself: a holder item in between cost every card more than the colour did.
    readonly property Item child: root.children.length > 1 ? root.children[1] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    // Made only while it shows: most cards are never highlighted.
    ComponentHost {
        width: root.width
        height: root.height
        active: root.fraction > 0

        Rectangle {
            objectName: "highlight_background"
            color: root.color
            opacity: root.fraction
        }
    }
}
