pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The steps of a habit in rows of seven on the habit's gradient. Collapsed, only the row of
// today's step is open; the others open and close over the expand duration.
Item {
    id: root

    required property HabitCardState facts
    required property habitSizes sizes
    required property bool expanded
    // How long rows take to open or close.
    required property int expandMs
    required property bool interactive
    // The card's list animation (previous habit 0 to current habit 1).
    required property real listT
    // Whether a formed habit's gradient may keep moving, and today's open step its own.
    required property bool animateFinished
    required property bool animateCurrentStep
    required property color background
    required property color grey
    required property color closedColor

    // An active step was clicked.
    signal stepClicked(int step)

    readonly property string habitKey: root.facts.habitKey
    // The cell that Tab reaches and the arrow keys move: today's step until the keys move it.
    property int focusStep: -1
    readonly property int shownFocusStep: root.focusStep >= 0 && root.focusStep < root.facts.stepCount
                                          && root.rowShown(Math.floor(root.focusStep / 7))
                                          ? root.focusStep
                                          : root.todayCell
    property bool keyMoved: false

    function rowShown(row: int): bool {
        return root.expanded || row === root.facts.currentRow;
    }

    // Moves the keyboard stop by `delta` steps within the rows on show and the steps there are.
    function moveFocus(from: int, delta: int) {
        const to = from + delta;
        if (to < 0 || to >= root.facts.stepCount || !root.rowShown(Math.floor(to / 7)))
            return;
        root.focusOn(to);
    }

    // The cell of `step`, on show, takes the focus now, and only now: a row made again later (the
    // card expanded once more) must not pull the focus back from wherever it has gone since.
    function focusOn(step: int) {
        root.keyMoved = false;
        root.focusStep = step;
        root.keyMoved = true;
        root.keyMoved = false;
    }

    // Today's step, or the last one once today is past it: its row is always on show.
    readonly property int todayCell: Math.max(0, Math.min(root.facts.todayStep,
                                                          root.facts.stepCount - 1))

    // A formed habit's gradient keeps moving, when the setting allows it.
    readonly property bool animated: root.animateFinished && root.facts.finished

    // Whole pixels, as the cells.
    readonly property real rowHeight: Math.round(root.sizes.stepHeight)

    implicitHeight: root.sizes.gap + rows.implicitHeight

    // What all the cells share, set once for the card.
    StepCellLook {
        id: cellLook
        letterSize: root.sizes.letterSize
        dateSize: root.sizes.dateTextSize
        iconSize: root.sizes.touchIconSize
        fontFamily: Theme.fontFamily
        iconFontFamily: Theme.iconFontFamily
        closedColor: root.closedColor
        background: root.background
        ringColor: root.grey
        interactive: root.interactive
        animateCurrentStep: root.animateCurrentStep
        russian: L10n.ru
        // Today's open step on an animated gradient of its own, made by that cell alone.
        currentStepBackground: Component {
            Item {
                CardGradient {
                    objectName: "step_gradient"
                    anchors.fill: parent
                    colors: root.facts.animatedColors
                    animated: true
                }
                // Made only while the hint may still be due, and kept while it shows.
                ComponentHost {
                    id: hint

                    property bool kept: false

                    active: root.interactive && (hint.kept || !HabitCards.backgroundHintShown)

                    BackgroundHint {
                        text: root.facts.backgroundHintText
                        onSeen: hint.kept = true
                    }
                }
            }
        }
    }

    Item {
        x: 12
        y: root.sizes.gap
        // A card narrower than its padding has no room for cells rather than a negative one.
        width: Math.max(0, root.width - 24)
        height: rows.implicitHeight

        CardGradient {
            anchors.fill: parent
            colors: root.animated ? root.facts.animatedColors : root.facts.gradientColors
            animated: root.animated
        }

        // Made only while the hint may still be due, and kept while it shows.
        ComponentHost {
            id: hint

            property bool kept: false

            active: root.animated && root.interactive
                    && (hint.kept || !HabitCards.backgroundHintShown)

            // Kept from the moment it shows: noted as soon as the hint is made, that would set
            // `active` off again from inside its own change (a habit formed by a click).
            BackgroundHint {
                text: root.facts.backgroundHintText
                onSeen: hint.kept = true
            }
        }

        // Each row stands under the one before it, placed by a binding rather than by a Column:
        // the card's height must be known as soon as the card is made, not only after a frame.
        Item {
            id: rows

            // The last row, whose bottom is the height of the rows.
            property Item lastRow: null

            width: parent.width
            implicitHeight: rows.lastRow ? rows.lastRow.y + rows.lastRow.height : 0

            Repeater {
                id: rowRepeater
                model: root.facts.rowCount
                onItemAdded: (index, item) => {
                    if (index === rowRepeater.count - 1)
                        rows.lastRow = item;
                }
                onItemRemoved: (index, item) => {
                    if (rows.lastRow === item)
                        rows.lastRow = null;
                }

                AnimatedStepsRow {
                    id: stepsRow

                    required property int index
                    // The row above this one, null for the first. The rows are made in order and
                    // all again when their number changes, so the one above is there already.
                    readonly property Item above: stepsRow.index > 0
                                                  ? rowRepeater.itemAt(stepsRow.index - 1) : null

                    objectName: "steps_animation_" + root.habitKey + "_" + stepsRow.index
                    y: stepsRow.above ? stepsRow.above.y + stepsRow.above.height : 0
                    width: rows.width
                    shown: root.expanded || stepsRow.index === root.facts.currentRow
                    duration: root.expandMs

                    // A closed row has no cells: they are made as it starts to open and
                    // dropped once it has closed, so a collapsed card of many steps makes only
                    // the row of today.
                    StepCellsRow {
                        objectName: "steps_animation_child_" + root.habitKey + "_" + stepsRow.index
                        width: stepsRow.width
                        height: root.rowHeight
                        active: stepsRow.shown || stepsRow.progress > 0
                        card: root.facts
                        look: cellLook
                        firstStep: stepsRow.index * 7
                        animation: root.listT
                        focusStep: root.shownFocusStep
                        takeFocusStep: root.keyMoved ? root.focusStep : -1
                        onClicked: step => root.stepClicked(step)
                        onMoveRequested: (step, delta) => root.moveFocus(step, delta)
                        // A row that closes under the focused cell (the card collapsed, a new
                        // day) hands the focus to today's cell.
                        onFocusLeaving: root.focusOn(root.todayCell)
                    }
                }
            }
        }
    }
}
