pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Shows, hides, grows in or shrinks away one child depending on whether it was shown before the
// last change and is shown now, driven by an outside animation. While the resulting value is 0
// the child is not built at all.
Item {
    id: root

    property real animation: 1
    property bool shownBefore: false
    property bool shownNow: false
    property animationParams params: Motion.defaultParams
    // Built only while there is something to show.
    default property Component child

    readonly property real value: Motion.hideShow(root.shownBefore, root.shownNow, root.animation)
    readonly property Item item: holder.item

    implicitWidth: transition.implicitWidth
    implicitHeight: transition.implicitHeight

    InsertRemoveTransition {
        id: transition
        width: root.width
        animation: root.value
        params: root.params

        // A ComponentHost rather than a Loader: the Loader of Qt 6.4 cannot build a component
        // bound to the file that declares it, which the child usually is.
        ComponentHost {
            id: holder
            width: parent.width
            active: root.value > 0
            sourceComponent: root.child
        }
    }
}
