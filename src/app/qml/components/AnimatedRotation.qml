pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Turns one child about its centre by half a turn while `turned`, animating each change.
Item {
    id: root

    property bool turned: false
    property int duration: Theme.expandDuration
    default property alias content: holder.data

    readonly property real value: holder.value
    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Item {
        id: holder

        property real value: root.turned ? 1 : 0

        anchors.fill: parent
        rotation: holder.value * 180

        Behavior on value {
            NumberAnimation { duration: root.duration }
        }
    }
}
