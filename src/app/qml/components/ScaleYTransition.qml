pragma ComponentBehavior: Bound
import QtQuick

// Stretches one child vertically about its centre by `animation` (0 flat, 1 full height).
Item {
    id: root

    property real animation: 1
    default property alias content: holder.data

    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
        transform: Scale {
            origin.y: holder.height / 2
            yScale: root.animation
        }
    }
}
