pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import TopWork

// The planned habits: a list the user reorders by dragging (a long press on a row) or with
// Ctrl+Up and Ctrl+Down, with the button that adds a plan; or a placeholder while there is none.
Item {
    id: root

    readonly property ListView list: list
    readonly property FutureHabitsListModel plans: plans
    readonly property FutureHabitsController controller: controller
    readonly property ReorderDrag drag: reorder
    // Moves the rows from the previous versions of the plans to the current ones.
    property real listAnimation: 1
    property real highlightAnimation: 0
    // The id of the highlighted plan, or -1.
    property real highlightedId: -1
    readonly property real footerHeight: 90
    // The dialog on screen, if any.
    property NewFutureHabitWidget dialog: null

    function highlight(planId: real) {
        root.highlightedId = planId;
        highlightRun.restart();
    }

    // Opens the plan dialog, for `plan` or for a new plan when it is undefined; `done` gets the
    // plan to keep, or undefined.
    function openDialog(plan, done) {
        if (root.dialog)
            return;
        const dialog = dialogComponent.createObject(root.Overlay.overlay ?? root,
                                                    { controller: controller, editedPlan: plan });
        root.dialog = dialog;
        dialog.finished.connect(result => {
            root.dialog = null;
            dialog.destroy();
            if (result !== undefined)
                done(result);
        });
        dialog.open();
    }

    function newFutureHabit() {
        root.openDialog(undefined, plan => controller.add(plan));
    }

    function editFutureHabit(plan) {
        root.openDialog(plan, edited => controller.update(edited));
    }

    FutureHabitsListModel {
        id: plans
        state: App.state
    }

    FutureHabitsController {
        id: controller
        onHighlightRequested: planId => root.highlight(planId)
        onPlanCreated: planId => {
            scroller.start();
            root.highlight(planId);
        }
        onMessageRequested: (message, actionText, undoToken, name) => {
            Snackbars.show(message, actionText, () => controller.undo(undoToken), 0, name);
        }
    }

    Connections {
        target: App.state
        function onChanged() {
            listRun.restart();
        }
    }

    NumberAnimation {
        id: listRun
        target: root
        property: "listAnimation"
        from: 0
        to: 1
        duration: Theme.listAnimationDuration
        onFinished: plans.clearPrevFutureHabits()
    }

    NumberAnimation {
        id: highlightRun
        target: root
        property: "highlightAnimation"
        from: 0
        to: 1
        duration: Theme.highlightDuration
        onFinished: root.highlightedId = -1
    }

    ListEnds {
        id: ends
    }

    ScrollToTop {
        id: scroller
        list: list
    }

    ReorderDrag {
        id: reorder
        list: list
        onDropped: (from, slot) => controller.reorder(from, slot)
    }

    CrossFade {
        anchors.fill: parent
        duration: 400
        showSecond: plans.hasPlans

        first: EmptyState {
            objectName: "emptyList"
            icon: "list"
            text: L10n.t.futureHabitsListIsEmpty
        }

        second: ListView {
            id: list
            objectName: "future_habits_list"
            model: plans
            boundsBehavior: Flickable.StopAtBounds
            keyNavigationEnabled: true
            ScrollBar.vertical: ScrollBar {}
            footer: ends.spacer
            onFooterItemChanged: {
                const bottom = list.footerItem;
                if (!bottom)
                    return;
                bottom.objectName = "footer";
                bottom.width = Qt.binding(() => list.width);
                bottom.height = root.footerHeight;
            }

            delegate: ReorderEntry {
                id: entry

                required property futureHabit futureHabit
                required property real planId
                required property string name
                required property bool isDeleted
                required property bool shownBefore
                required property int index

                objectName: "futureHabit_" + entry.planId
                // A wide window keeps the rows at a card's readable width, centred.
                x: WideLayout.firstColumnX(ListView.view.width, 1)
                width: WideLayout.columnWidth(ListView.view.width, 1)
                height: widget.implicitHeight
                activeFocusOnTab: true
                reorder: reorder
                entryIndex: entry.index
                onMoveRequested: step => controller.movePlan(entry.index, step)

                // A tap only ripples; a long press picks the row up and it follows the pointer
                // until released. Under the row's buttons, which take their own clicks.
                MouseArea {
                    id: press
                    objectName: "future_habit_press_" + entry.planId
                    anchors.fill: parent
                    hoverEnabled: true
                    pressAndHoldInterval: 500
                    onPressAndHold: mouse => {
                        reorder.begin(entry.index, entry, press.mapToItem(list, mouse.x, mouse.y).y);
                    }
                    onPositionChanged: mouse => {
                        if (reorder.active)
                            reorder.moveTo(press.mapToItem(list, mouse.x, mouse.y).y);
                    }
                    onReleased: reorder.end(false)
                    onCanceled: reorder.end(true)

                    Ripple {
                        anchors.fill: parent
                        clip: true
                        pressed: press.pressed && !entry.dragged
                        anchor: press
                        active: press.pressed || press.containsMouse
                        color: entry.Material.rippleColor
                    }
                }

                ReorderProxy {
                    anchors.fill: parent
                    active: entry.dragged

                    FutureHabitWidget {
                        id: widget
                        width: entry.width
                        planId: entry.planId
                        name: entry.name
                        deleted: entry.isDeleted
                        shownBefore: entry.shownBefore
                        color: controller.colorOf(entry.planId)
                        nameSize: controller.nameSize(entry.name)
                        listAnimation: root.listAnimation
                        highlightAnimation: entry.planId === root.highlightedId
                                            ? root.highlightAnimation : 0
                        onEditClicked: root.editFutureHabit(entry.futureHabit)
                        onDeleteClicked: controller.removePlan(entry.futureHabit)
                        onMakeHabitClicked: controller.makeHabit(entry.futureHabit)
                    }
                }
            }
        }
    }

    NewFutureHabitButton {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 16
        // Rises above a transient message rather than hiding under it.
        anchors.bottomMargin: 16 + (Snackbars.host && Snackbars.host.showing
                                    ? Theme.snackbarMinHeight : 0)
        onClicked: root.newFutureHabit()

        Behavior on anchors.bottomMargin {
            NumberAnimation {
                duration: Theme.snackbarAnimationDuration
            }
        }
    }

    Component {
        id: dialogComponent
        NewFutureHabitWidget {
            controller: controller
        }
    }
}
