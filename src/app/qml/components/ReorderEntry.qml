import QtQuick
import TopWork

// One entry of a list that ReorderDrag reorders: it follows the drag (its own, or one passing it),
// keeps the list's current row on itself while focused, so that the list never hands the focus to
// another row when this one moves, shows a focus ring, and turns Ctrl+Up / Ctrl+Down into
// moveRequested.
FocusScope {
    id: root

    required property ReorderDrag reorder
    // The entry's row in the list.
    property int entryIndex: -1
    readonly property bool dragged: root.reorder.active && root.reorder.fromIndex === root.entryIndex

    // Ctrl+Up (-1) or Ctrl+Down (1) on the focused entry.
    signal moveRequested(int step)

    z: root.dragged ? 10 : 0

    transform: Translate {
        y: root.reorder.translationOf(root.entryIndex)

        Behavior on y {
            enabled: !root.dragged && root.reorder.active
            NumberAnimation {
                duration: root.reorder.shiftDuration
            }
        }
    }

    onActiveFocusChanged: {
        if (root.activeFocus)
            root.reorder.list.currentIndex = root.entryIndex;
    }

    // Taken also at either end, where nothing moves: the list would move the focus instead.
    Keys.onPressed: event => {
        if ((event.modifiers & Qt.ControlModifier) === 0)
            return;
        if (event.key === Qt.Key_Up) {
            root.moveRequested(-1);
            event.accepted = true;
        } else if (event.key === Qt.Key_Down) {
            root.moveRequested(1);
            event.accepted = true;
        }
    }

    // An entry that goes while it is dragged (the list changed under it) drops nothing.
    Component.onDestruction: {
        if (root.dragged)
            root.reorder.end(true);
    }

    Rectangle {
        objectName: "focus_ring"
        anchors.fill: parent
        z: 20
        color: "transparent"
        border.width: 2
        border.color: AppTheme.primary
        visible: root.activeFocus
    }
}
