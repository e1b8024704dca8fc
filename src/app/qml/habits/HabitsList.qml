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
    // Set once the window has shown its first frame; until then only the cards in view are built.
    property bool firstFrameShown: false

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

    // Cards flow into columns of a readable width on a wide list.
    readonly property int columns: WideLayout.columns(root.width)
    readonly property real columnWidth: WideLayout.columnWidth(root.width, root.columns)

    HabitsListModel {
        id: habitsModel
        state: App.state
        filter: root.filter
    }
    // Regrouped only through relayout(), which keeps the list where it was.
    GroupedRowsModel {
        id: groupedModel
        source: habitsModel
    }

    boundsBehavior: Flickable.StopAtBounds
    // No cards beyond the visible ones on the first frame: those below the fold are built right
    // after it, in the usual margin of the view.
    cacheBuffer: root.firstFrameShown ? 320 : 0
    Connections {
        target: root.Window.window
        enabled: !root.firstFrameShown

        function onFrameSwapped() {
            firstFrameTimer.start();
        }
    }
    // Out of the frame's own signal, so that building the cards below the fold does not hold up
    // what else waits on the frame.
    Timer {
        id: firstFrameTimer
        interval: 0
        onTriggered: root.firstFrameShown = true
    }
    // The scroll bar shows only while the list moves, so it is not on the first frame: it is
    // made right after it.
    Component {
        id: scrollBar

        ScrollBar {}
    }
    onFirstFrameShownChanged: {
        if (root.firstFrameShown && !root.ScrollBar.vertical)
            root.ScrollBar.vertical = scrollBar.createObject(root);
    }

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
            // Built from its file the first time: most runs never reset a habit.
            const dialog = Qt.createComponent("../card/ResetPenaltyDialog.qml");
            dialog.createObject(root.Overlay.overlay ?? root, { penalty: penalty }).open();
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

    // The keyboard's focus moving to a card's control out of sight scrolls it into view.
    Connections {
        target: root.Window.window
        enabled: root.visible

        function onActiveFocusItemChanged() {
            const item = root.Window.activeFocusItem;
            if (item && root.contentItem && item !== root && root.isAncestorOf(item))
                root.reveal(item);
        }
    }

    function reveal(item: Item) {
        const top = item.mapToItem(root.contentItem, 0, 0).y;
        const bottom = top + item.height;
        const margin = 8;
        if (top - margin < root.contentY)
            root.contentY = Math.max(root.originY, top - margin);
        else if (bottom + margin > root.contentY + root.height)
            root.contentY = Math.min(bottom + margin - root.height,
                                     root.originY + root.contentHeight - root.height);
    }

    function isAncestorOf(item: Item): bool {
        for (let p = item; p; p = p.parent)
            if (p === root.contentItem)
                return true;
        return false;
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

    // One card per row in a narrow list, each following its habit through every change; in a
    // wide one, a row of cards per row of the view. The model and its delegate change together:
    // a delegate never sees the other model's rows.
    readonly property bool grouped: root.columns > 1
    onColumnsChanged: {
        // Before the list is complete its first layout is still to come.
        if (!root.laidOut)
            return;
        if (!root.relayoutDue) {
            const row = root.count > 0 ? root.indexAt(root.width / 2, root.contentY + 1) : -1;
            root.anchorHabit = row * root.shownColumns;
            // At the top there is no place to keep: the new rows come at once.
            if (root.anchorHabit <= 0) {
                root.applyColumns();
                if (root.layoutSettled())
                    return;
            }
        }
        root.relayoutDue = true;
        relayoutTimer.start();
    }
    // The columns the rows shown are made of.
    property int shownColumns: 1
    // The rows come from their own files, loaded when the list first has a card to show or has
    // shown its first frame: a start without habits does not wait for the card's files (the
    // program loads them in the background meanwhile). Once loaded they stay.
    property bool rowsWanted: false
    readonly property bool rowsDue: root.hasHabits || root.firstFrameShown
    onRowsDueChanged: {
        if (root.rowsDue && !root.rowsWanted) {
            root.rowsWanted = true;
            root.delegate = root.rowComponent();
        }
    }
    property Component singleRow: null
    property Component cardsRow: null
    Component.onCompleted: {
        root.rowsWanted = root.rowsDue;
        root.applyLayout();
        root.laidOut = true;
    }

    function rowComponent(): Component {
        if (!root.rowsWanted)
            return null;
        if (root.grouped && !root.cardsRow)
            root.cardsRow = root.loadRow("HabitsListCardsRow.qml");
        if (!root.grouped && !root.singleRow)
            root.singleRow = root.loadRow("HabitsListRow.qml");
        return root.grouped ? root.cardsRow : root.singleRow;
    }

    function loadRow(file: string): Component {
        const component = Qt.createComponent(file);
        // A view given a delegate that failed to load crashes on its model: none is safer.
        if (component.status === Component.Error) {
            console.warn(component.errorString());
            return null;
        }
        return component;
    }

    function applyLayout() {
        groupedModel.columns = root.columns;
        root.model = null;
        root.delegate = root.rowComponent();
        root.model = root.grouped ? groupedModel : habitsModel;
        root.shownColumns = root.grouped ? root.columns : 1;
    }

    // A new number of columns (the window resized) builds the rows anew, which would start the
    // list over at its top: the habit that was at the top of the view goes back there.
    property bool laidOut: false
    property bool relayoutDue: false
    property int anchorHabit: -1
    // Once the width has settled: the rail coming or going moves it again at once.
    Timer {
        id: relayoutTimer
        interval: 0
        onTriggered: root.relayout()
    }
    function applyColumns() {
        if (root.grouped === (root.model === groupedModel)) {
            groupedModel.columns = root.columns;
            root.shownColumns = root.grouped ? root.columns : 1;
        } else {
            root.applyLayout();
        }
    }
    function relayout() {
        root.applyColumns();
        if (!root.layoutSettled()) {
            relayoutTimer.start();
            return;
        }
        root.relayoutDue = false;
        if (root.anchorHabit > 0)
            root.positionViewAtIndex(Math.floor(root.anchorHabit / root.shownColumns),
                                     ListView.Beginning);
    }
    function layoutSettled(): bool {
        return root.grouped === (root.model === groupedModel)
                && root.shownColumns === (root.grouped ? root.columns : 1);
    }
}
