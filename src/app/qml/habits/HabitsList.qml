pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// A scrolling list of habit cards for one filter (active or archived habits). Each card follows
// its habit from the previous version to the current one; what the cards report goes to the
// list's controller, which changes the state, opens the editor, asks its questions through this
// list and offers an undo.
ListView {
    id: root

    // Which habits the list shows: HabitsListModel.Active or HabitsListModel.Archived.
    property int filter: HabitsListModel.Active
    // Moves the cards from the previous versions of the habits to the current ones; a list that
    // is not to animate changes leaves it at 1.
    property real listAnimation: 1
    // Grows new cards in and shrinks leaving ones away; restarted on every change.
    property real itemAnimation: 1
    // Runs once per highlight request; only the highlighted card follows it.
    property real highlightAnimation: 0
    // The id of the highlighted habit, or null.
    property var highlightedId: null
    // Shown above the cards, scrolling with them (the section's panels).
    property Item topContent: null
    // Empty room below the last card.
    property real footerHeight: 0

    // What a row claims before its card has been laid out.
    readonly property real estimatedCardHeight: 300
    readonly property bool hasHabits: habitsModel.hasHabits
    readonly property HabitsListModel habitsModel: habitsModel
    readonly property HabitsListController controller: controller
    readonly property habitSizes sizes: HabitCards.sizes(App.state.habitsDensityFraction)
    readonly property int expandDuration: App.state.animateExpand ? Theme.expandDuration : 0
    // The action of this list's undo message, while that message may be on screen.
    property var undoAction: null
    property int undoToken: 0

    // Tints the habit's card for a moment; a new highlight takes it from any other card.
    function highlight(habitId) {
        root.highlightedId = habitId;
        highlightRun.restart();
    }

    // The header and the footer are empty items made from another file (see ListEnds) and sized
    // here; the header holds the top content.
    header: ends.spacer
    footer: ends.spacer
    onHeaderItemChanged: {
        const top = root.headerItem;
        if (!top)
            return;
        top.width = Qt.binding(() => root.width);
        top.height = Qt.binding(() => root.topContent ? root.topContent.height : 0);
        if (root.topContent)
            root.topContent.parent = top;
    }
    onFooterItemChanged: {
        const bottom = root.footerItem;
        if (!bottom)
            return;
        bottom.width = Qt.binding(() => root.width);
        bottom.height = Qt.binding(() => root.footerHeight);
    }

    ListEnds {
        id: ends
    }

    model: HabitsListModel {
        id: habitsModel
        state: App.state
        filter: root.filter
    }
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    HabitsListController {
        id: controller
        onHighlightRequested: habitId => root.highlight(habitId)
        // The card may be gone by the time the question is answered: the question names the habit.
        onDeleteQuestionRequested: question => {
            Dialogs.showAskingDialog(root, question.habitName, L10n.t.cancel, L10n.t["delete"],
                                     L10n.t.deleteHabitTitle, "",
                                     answer => controller.answerDeleteQuestion(question, answer));
        }
        // Not waited for; undo is the way back.
        onPenaltyNoticeRequested: penalty => {
            penaltyDialog.createObject(root.Overlay.overlay ?? root, { penalty: penalty }).open();
        }
        onMessageRequested: (message, actionText, undoToken, name) => {
            const action = undoToken !== 0 ? () => controller.undo(undoToken) : null;
            root.undoAction = action;
            root.undoToken = undoToken;
            Snackbars.show(message, actionText, action, 0, name);
        }
        // Its habit changed again: the message goes rather than offer an undo that can do nothing.
        onUndoWithdrawn: undoToken => {
            const host = Snackbars.host;
            if (undoToken === root.undoToken && host && root.undoAction !== null
                    && host.pendingAction === root.undoAction)
                host.dismiss();
            if (undoToken === root.undoToken)
                root.undoAction = null;
        }
    }

    Connections {
        target: App.state
        function onChanged() {
            itemRun.restart();
        }
    }

    NumberAnimation {
        id: itemRun
        target: root
        property: "itemAnimation"
        from: 0
        to: 1
        duration: Theme.itemAnimationDuration
        // The previous versions go once no card moves any more: with the longer of the two
        // animations over, a card that shrank away is gone without a jump.
        onFinished: habitsModel.clearPrevHabits()
    }

    NumberAnimation {
        id: highlightRun
        target: root
        property: "highlightAnimation"
        from: 0
        to: 1
        duration: Theme.highlightDuration
        onFinished: root.highlightedId = null
    }

    delegate: Item {
        id: entry

        required property var habit
        required property var prevHabit
        required property real habitId
        required property bool expanded
        required property bool showAllDates

        // Set once the card has had its first layout.
        property bool measured: false

        width: ListView.view.width
        // Until its first layout a row claims at least a typical card's height: rows of no height
        // would let the view build every card of the list at once to fill the screen.
        height: entry.measured ? card.implicitHeight
                               : Math.max(card.implicitHeight, root.estimatedCardHeight)

        // Fires after the layout that follows completion. A timer of the row rather than
        // Qt.callLater: it goes with the row, where a queued call could reach a row that the view
        // has already destroyed.
        Timer {
            interval: 0
            running: true
            onTriggered: entry.measured = true
        }

        HabitCard {
            id: card
            objectName: "habit_widget_" + entry.habitId
            width: entry.width
            habit: entry.habit
            prevHabit: entry.prevHabit
            listAnimation: root.listAnimation
            itemAnimation: root.itemAnimation
            highlightAnimation: entry.habitId === root.highlightedId ? root.highlightAnimation : 0
            sizes: root.sizes
            isVisible: h => habitsModel.accepts(h)
            expanded: entry.expanded
            showAllDates: entry.showAllDates
            animateFinishedHabitBackground: App.state.animateFinishedHabitBackground
            animateOpenCurrentStepBackground: App.state.animateOpenCurrentStepBackground
            expandDuration: root.expandDuration

            onChangeReported: (newHabit, changeType) => {
                controller.changeHabit(entry.habit, newHabit, changeType);
            }
            onStepClicked: (step, newHabit) => controller.reportStepClick(step, newHabit)
            onToggleExpanded: controller.toggleExpanded(entry.habitId)
            onToggleShowAllDates: controller.toggleShowAllDates(entry.habitId)
            onDeleteClicked: controller.requestDelete(entry.habit)
            onEditClicked: controller.edit(entry.habit)
        }
    }

    Component {
        id: penaltyDialog
        ResetPenaltyDialog {}
    }
}
