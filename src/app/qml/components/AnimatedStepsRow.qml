pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Opens and closes one row: its height and its vertical scale about the centre follow an eased-in
// animation of its own when `shown` changes.
Item {
    id: root

    property bool shown: true
    property int duration: Theme.expandDuration
    default property alias content: holder.data

    // Linear progress of the own animation; the row follows it through the ease-in curve.
    readonly property real progress: holder.progress
    readonly property real value: Motion.easeIn(holder.progress)
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: holder.height * root.value
    clip: root.value < 1

    Item {
        id: holder

        property real progress: root.shown ? 1 : 0

        width: root.width
        height: root.child ? root.child.height : 0
        y: (root.height - height) / 2
        visible: root.value > 0
        transform: Scale {
            origin.y: holder.height / 2
            yScale: root.value
        }

        Behavior on progress {
            NumberAnimation { duration: root.duration }
        }
    }
}
