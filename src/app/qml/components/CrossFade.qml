pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// Fades between two views stacked on each other, both centred and stretched to this item; the
// incoming view lies above the outgoing one. The size follows the incoming view.
Item {
    id: root

    property bool showSecond: false
    property int duration: Theme.crossFadeDuration
    property Item first
    property Item second

    readonly property Item current: root.showSecond ? root.second : root.first

    implicitWidth: root.current ? root.current.implicitWidth : 0
    implicitHeight: root.current ? root.current.implicitHeight : 0

    Behavior on implicitHeight {
        NumberAnimation { duration: root.duration }
    }

    function adopt(view: Item, holder: Item) {
        if (!view)
            return;
        view.parent = holder;
        view.anchors.fill = holder;
    }

    onFirstChanged: root.adopt(root.first, firstHolder)
    onSecondChanged: root.adopt(root.second, secondHolder)
    Component.onCompleted: {
        root.adopt(root.first, firstHolder);
        root.adopt(root.second, secondHolder);
    }

    Item {
        id: firstHolder
        anchors.fill: parent
        opacity: root.showSecond ? 0 : 1
        z: root.showSecond ? 0 : 1
        visible: opacity > 0
        enabled: !root.showSecond

        Behavior on opacity {
            NumberAnimation { duration: root.duration }
        }
    }

    Item {
        id: secondHolder
        anchors.fill: parent
        opacity: root.showSecond ? 1 : 0
        z: root.showSecond ? 1 : 0
        visible: opacity > 0
        enabled: root.showSecond

        Behavior on opacity {
            NumberAnimation { duration: root.duration }
        }
    }
}
