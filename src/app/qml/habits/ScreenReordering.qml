pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import TopWork

// The active habits by name, in stored order, for the user to drag into a new order by their
// handles, or to move with Ctrl+Up and Ctrl+Down. Archived habits keep their stored places
// without showing.
AppScreen {
    id: root

    readonly property ListView list: list
    readonly property HabitsListModel habits: habits
    readonly property ReorderDrag drag: reorder
    readonly property habitSizes sizes: HabitCards.sizes(1)

    objectName: "screen_reordering"
    font.family: Theme.fontFamily

    header: TitleBar {
        title: L10n.ru ? "Сортировка" : "Sorting"
        showBack: true
    }

    HabitsListModel {
        id: habits
        state: App.state
        filter: HabitsListModel.All
    }

    HabitsListController {
        id: controller
    }

    ReorderDrag {
        id: reorder
        list: list
        onDropped: (from, slot) => controller.reorder(from, slot)
    }

    EmptyState {
        objectName: "emptyList"
        anchors.fill: parent
        visible: !habits.hasHabits
        padding: 12
        icon: "info"
        text: L10n.ru ? "Список активных привычек пуст" : "Active habits list is empty"
    }

    ListView {
        id: list
        objectName: "reordering_list"
        anchors.fill: parent
        visible: habits.hasHabits
        model: habits
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        delegate: ReorderEntry {
            id: entry

            required property var habit
            required property real habitId
            required property int index
            readonly property bool shown: !entry.habit.archived && !entry.habit.isDeleted
            readonly property color color: HabitCards.startColor(entry.habit)

            objectName: "reorder_habit_" + entry.habitId
            width: ListView.view.width
            // An archived habit keeps its index, but takes no room.
            height: entry.shown ? content.implicitHeight : 0
            visible: entry.shown
            activeFocusOnTab: entry.shown
            reorder: reorder
            entryIndex: entry.index
            onMoveRequested: step => controller.moveHabit(entry.habitId, step)

            // A tap only ripples.
            MouseArea {
                id: press
                anchors.fill: parent
                hoverEnabled: true

                Ripple {
                    anchors.fill: parent
                    clip: true
                    pressed: press.pressed
                    anchor: press
                    active: press.pressed || press.containsMouse
                    color: entry.Material.rippleColor
                }
            }

            ReorderProxy {
                id: content
                anchors.left: parent.left
                anchors.right: parent.right
                active: entry.dragged

                // Padded 16 all round; the handle's own padding makes its square.
                Item {
                    width: content.width
                    implicitHeight: row.implicitHeight + 2 * 16

                    RowLayout {
                        id: row
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 8

                        Label {
                            id: name
                            objectName: "reorder_habit_name_" + entry.habitId
                            Layout.fillWidth: true
                            text: entry.habit.name
                            textFormat: Text.PlainText
                            color: entry.color
                            wrapMode: Text.Wrap
                            font.pixelSize: root.sizes.nameSize(entry.habit.name)
                        }

                        // Picks the row up at once; it follows the pointer until released.
                        MouseArea {
                            id: handle
                            objectName: "reorder_handle_" + entry.habitId
                            implicitWidth: 24 + 2 * 12
                            implicitHeight: 24 + 2 * 12
                            cursorShape: reorder.active ? Qt.ClosedHandCursor : Qt.OpenHandCursor
                            preventStealing: true
                            onPressed: mouse => {
                                reorder.begin(entry.index, entry, handle.mapToItem(list, mouse.x, mouse.y).y);
                            }
                            onPositionChanged: mouse => {
                                if (reorder.active)
                                    reorder.moveTo(handle.mapToItem(list, mouse.x, mouse.y).y);
                            }
                            onReleased: reorder.end(false)
                            onCanceled: reorder.end(true)

                            MaterialIcon {
                                anchors.centerIn: parent
                                text: "drag_handle"
                                color: entry.color
                            }
                        }
                    }
                }
            }
        }
    }
}
