pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import TopWork

// One habit: the header with its facts and actions, the rows of step cells and the footer. Every
// piece that depends on the habit moves from `prevHabit` to `habit` as `listAnimation` runs; the
// card changes nothing itself but reports the changed habit and what the user asked for.
Item {
    id: root

    // The Habit shown; set by the list for each entry.
    required property var habit
    property var prevHabit: null
    property real listAnimation: 1
    property real itemAnimation: 1
    property real highlightAnimation: 0
    property habitSizes sizes: HabitCards.sizes(1)
    // The list's filter: whether a habit belongs in the list showing this card. A card outside
    // any list (a preview, a test) shows whatever habit it is given, archived or not.
    property var isVisible: null
    property bool expanded: false
    property bool showAllDates: false
    property bool animateFinishedHabitBackground: true
    property bool animateOpenCurrentStepBackground: true
    property int expandDuration: Theme.expandDuration
    // Off for the density preview: no actions, no hints, every animation at its end.
    property bool interactive: true

    // The card worked out a changed habit; `changeType` is a HabitChangedType value. Named apart
    // from `habit`, whose own change signal is habitChanged.
    signal changeReported(var newHabit, int changeType)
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

    function shows(habit: var): bool {
        const accepts = root.isVisible;
        return accepts === null || accepts(habit);
    }

    function clickStep(step: int) {
        const changed = HabitCards.stepClicked(root.habit, step);
        root.changeReported(changed, HabitChangedType.UPDATE_PROGRESS);
        root.stepClicked(step, changed);
    }

    function archive() {
        root.changeReported(HabitCards.archived(root.habit), HabitChangedType.ARCHIVED);
    }

    function unarchive() {
        root.changeReported(HabitCards.unarchived(root.habit), HabitChangedType.UNARCHIVED);
    }

    function reset() {
        root.changeReported(HabitCards.reset(root.habit), HabitChangedType.RESET);
    }

    implicitHeight: appear.implicitHeight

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
        shownBefore: cardState.hasPrev && !cardState.wasDeleted && root.shows(root.prevHabit)
        shownNow: !cardState.deleted && root.shows(root.habit)
        animation: appear.shownBefore !== appear.shownNow ? root.itemT : 1

        HighlightTransition {
            implicitHeight: sections.implicitHeight
            animation: root.highlightAnimation

            // Stacked by bindings rather than by a Column, which places its children only before
            // the next frame: a list must know the card's height as soon as the card is made.
            Item {
                id: sections
                width: parent.width
                implicitHeight: divider.y + divider.height

                HabitHeader {
                    id: header
                    objectName: "HabitWidget0_" + cardState.habitKey
                    width: sections.width
                    facts: cardState
                    sizes: root.sizes
                    expanded: root.expanded
                    expandMs: root.expandMs
                    interactive: root.interactive
                    listT: root.listT
                    grey: root.grey
                    onEditClicked: root.editClicked()
                    onDeleteClicked: root.deleteClicked()
                    onExpandClicked: root.toggleExpanded()
                    onArchiveClicked: root.archive()
                    onUnarchiveClicked: root.unarchive()
                }
                StepGrid {
                    id: grid
                    objectName: "HabitWidget1_" + cardState.habitKey
                    y: header.height
                    width: sections.width
                    facts: cardState
                    sizes: root.sizes
                    expanded: root.expanded
                    expandMs: root.expandMs
                    interactive: root.interactive
                    listT: root.listT
                    animateFinished: root.animateFinished
                    animateCurrentStep: root.animateCurrentStep
                    background: root.background
                    grey: root.grey
                    closedColor: root.closedColor
                    onStepClicked: step => root.clickStep(step)
                }
                HabitFooter {
                    id: footer
                    objectName: "HabitWidget2_" + cardState.habitKey
                    y: grid.y + grid.height
                    width: sections.width
                    facts: cardState
                    sizes: root.sizes
                    expanded: root.expanded
                    expandMs: root.expandMs
                    interactive: root.interactive
                    listT: root.listT
                    showAllDates: root.showAllDates
                    grey: root.grey
                    onResetClicked: root.reset()
                    onShowAllDatesClicked: root.toggleShowAllDates()
                }
                Rectangle {
                    id: divider
                    y: footer.y + footer.height
                    width: sections.width
                    height: 1
                    color: root.Material.dividerColor
                }
            }
        }
    }

    // Declared last so that it goes last: the pieces read it until they are gone.
    HabitCardState {
        id: cardState
        habit: root.habit
        prevHabit: root.interactive ? root.prevHabit : null
        showAllDates: root.showAllDates
        listAnimation: cardState.progressMoves ? root.listT : 1
    }
}
