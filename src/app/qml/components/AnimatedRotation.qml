pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Turns its child about its centre by half a turn while `turned`, animating each change. The item
// itself turns, with the child inside it.
Item {
    id: root

    property bool turned: false
    property int duration: Theme.expandDuration

    // How far the turn has got, 0 to 1; it follows `turned` over `duration`.
    property real value: root.turned ? 1 : 0
    readonly property Item child: root.children.length > 0 ? root.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0
    rotation: root.value * 180

    Behavior on value {
        NumberAnimation { duration: root.duration }
    }
}
