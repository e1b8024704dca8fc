// Not bound: HideShowTransition builds its child through a Loader of its own, which Qt 6.4
// refuses for components bound to this file's context.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// One habit: the header with its facts and actions, the rows of step cells and the footer. Every
// piece that depends on the habit moves from `prevHabit` to `habit` as `listAnimation` runs; the
// card changes nothing itself but reports the changed habit.
HabitCardItem {
    id: root

    // `habit` (required) and `habitChanged(newHabit, changeType)` come from HabitCardItem.
    property var prevHabit: null
    property real listAnimation: 1
    property real itemAnimation: 1
    property real highlightAnimation: 0
    property var sizes: HabitCards.sizes(1)
    // The list's filter: whether a habit belongs in the list showing this card. A card outside
    // any list (a preview, a test) shows whatever habit it is given, archived or not.
    property var isVisible: function (h) { return true; }
    property bool expanded: false
    property bool showAllDates: false
    property bool animateFinishedHabitBackground: true
    property bool animateOpenCurrentStepBackground: true
    property int expandDuration: Theme.expandDuration
    // Off for the density preview: no actions, no hints, every animation at its end.
    property bool interactive: true

    signal deleteClicked()
    signal editClicked()
    signal toggleExpanded()
    signal toggleShowAllDates()
    signal stepClicked(int step, var newHabit)

    // What the pieces run on; a read-only card stands at the end of everything.
    readonly property real listT: root.interactive ? root.listAnimation : 1
    readonly property real itemT: root.interactive ? root.itemAnimation : 1
    readonly property int expandMs: root.interactive ? root.expandDuration : 0
    readonly property bool animateFinished: root.interactive && root.animateFinishedHabitBackground
    readonly property bool animateCurrentStep: root.interactive && root.animateOpenCurrentStepBackground
    readonly property bool dark: root.Material.theme === Material.Dark
    readonly property color background: root.Material.background
    readonly property color grey: Theme.greyColor(root.dark)
    readonly property color closedColor: root.dark ? "#505050" : "#9E9E9E"
    readonly property HabitCardState facts: cardState

    function clickStep(step: int) {
        const changed = HabitCards.stepClicked(root.habit, step);
        root.habitChanged(changed, HabitChangedType.UPDATE_PROGRESS);
        root.stepClicked(step, changed);
    }

    function archive() {
        root.habitChanged(HabitCards.archived(root.habit), HabitChangedType.ARCHIVED);
    }

    function unarchive() {
        root.habitChanged(HabitCards.unarchived(root.habit), HabitChangedType.UNARCHIVED);
    }

    // The penalty is only named here, in a dialog that is not waited for; undo is the way back.
    function reset() {
        if (cardState.hasPenalty)
            penaltyDialog.createObject(root.Overlay.overlay ?? root,
                                       { penalty: cardState.penalty }).open();
        root.habitChanged(HabitCards.reset(root.habit), HabitChangedType.RESET);
    }

    implicitHeight: appear.implicitHeight

    HabitCardState {
        id: cardState
        habit: root.habit
        prevHabit: root.interactive ? root.prevHabit : null
        showAllDates: root.showAllDates
        listAnimation: cardState.progressMoves ? root.listT : 1
    }

    Rectangle {
        anchors.fill: parent
        color: root.background

        Behavior on color {
            ColorAnimation { duration: Theme.colorChangeDuration }
        }
    }

    HideShowTransition {
        id: appear
        width: root.width
        shownBefore: cardState.hasPrev && !cardState.wasDeleted && root.isVisible(root.prevHabit)
        shownNow: !cardState.deleted && root.isVisible(root.habit)
        animation: appear.shownBefore !== appear.shownNow ? root.itemT : 1

        HighlightTransition {
            width: parent.width
            implicitHeight: sections.implicitHeight
            animation: root.highlightAnimation

            Column {
                id: sections
                width: parent.width

                HabitHeader {
                    objectName: "HabitWidget0_" + cardState.habitId
                    width: parent.width
                    card: root
                }
                StepGrid {
                    objectName: "HabitWidget1_" + cardState.habitId
                    width: parent.width
                    card: root
                }
                HabitFooter {
                    objectName: "HabitWidget2_" + cardState.habitId
                    width: parent.width
                    card: root
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: root.Material.dividerColor
                }
            }
        }
    }

    Component {
        id: penaltyDialog
        ResetPenaltyDialog {}
    }
}
