pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The look of an entry while it is dragged in a reorderable list: the entry on a light grey.
Item {
    id: root

    // True while the entry is being dragged.
    property bool active: false
    default property alias content: holder.data

    readonly property Item child: holder.children.length > 0 ? holder.children[0] : null

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    Rectangle {
        objectName: "reorder_proxy_background"
        anchors.fill: parent
        color: Theme.reorderProxyColor
        visible: root.active
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
