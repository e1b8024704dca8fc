pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Grows its child in when `shown` becomes true and shrinks it away when it becomes false, with an
// animation of its own; it starts settled in the state it is created with.
Item {
    id: root

    property bool shown: true
    property int duration: Theme.expandDuration
    property animationParams params: Motion.defaultParams
    property alias verticalAlignment: transition.verticalAlignment
    default property alias content: transition.content

    // The own animation's current value, 0 hidden to 1 shown.
    readonly property real value: transition.animation
    readonly property bool running: animation.running

    implicitWidth: transition.implicitWidth
    implicitHeight: transition.implicitHeight

    InsertRemoveTransition {
        id: transition
        width: root.width
        params: root.params
        animation: root.shown ? 1 : 0

        Behavior on animation {
            NumberAnimation {
                id: animation
                duration: root.duration
            }
        }
    }
}
