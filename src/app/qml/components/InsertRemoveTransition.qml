pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Lets one child grow from zero height and fade in as `animation` runs from 0 to 1; the size and
// the opacity each follow their own part of the range (`params`).
Item {
    id: root

    property real animation: 1
    property animationParams params: Motion.defaultParams
    // Which part of the child stays in view while its height is cut.
    property int verticalAlignment: Qt.AlignVCenter
    default property alias content: holder.data

    readonly property real sizeValue: root.params.size(root.animation)
    readonly property real opacityValue: root.params.opacity(root.animation)
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: holder.height * root.sizeValue
    clip: root.sizeValue < 1

    Item {
        id: holder
        width: root.width
        height: root.child ? root.child.height : 0
        y: root.verticalAlignment === Qt.AlignTop ? 0
           : root.verticalAlignment === Qt.AlignBottom ? root.height - height
           : (root.height - height) / 2
        opacity: root.opacityValue
        // An element that has shrunk away takes no input.
        visible: root.sizeValue > 0 || root.opacityValue > 0
    }
}
