pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// A piece of a row that is there only while `shown`: it widens and fades in, or fades and
// narrows away, over `duration` with a 0..1 animation of its own.
Item {
    id: root

    property bool shown: true
    property int duration: Theme.expandDuration
    property animationParams params: Motion.defaultParams
    default property alias content: holder.data

    readonly property real value: holder.value
    // The share of its size the piece takes at the moment.
    readonly property real sizeValue: root.params.size(root.value)
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: (root.child ? root.child.implicitWidth : 0) * root.sizeValue
    implicitHeight: root.child ? root.child.implicitHeight : 0
    clip: root.value < 1
    visible: root.value > 0

    Item {
        id: holder

        property real value: root.shown ? 1 : 0

        width: root.child ? root.child.implicitWidth : 0
        height: root.height
        opacity: root.params.opacity(holder.value)

        Behavior on value {
            NumberAnimation { duration: root.duration }
        }
    }
}
