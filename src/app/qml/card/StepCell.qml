pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// One step of a habit: its letter on the habit's colours when open, a grey cover with the date
// and the tap hand when not, a cover lifted by parts for a step of several items, and the frame
// that separates the cells and rings today's step. A click on an active step opens one more item.
Rectangle {
    id: root

    // The card's facts, which the cell works its own out from.
    required property HabitCardState facts
    // What the cell shows of the card itself; passed rather than read from `facts`, which a
    // cell outliving its card (the Repeater drops cells later) would find gone.
    required property string habitKey
    required property list<color> animatedColors
    required property string backgroundHintText
    required property habitSizes sizes
    required property int step
    required property bool interactive
    // The card's list animation (previous habit 0 to current habit 1).
    required property real listT
    // Whether today's open step may sit on an animated gradient of its own.
    required property bool animateCurrentStep
    required property color background
    required property color grey
    // The cover of a step not done.
    required property color closedColor

    // The grid's keyboard stop: the one cell of the card that Tab reaches.
    property bool focusStop: false
    // The arrow keys move the grid's stop; the cell that becomes it takes the focus.
    property bool takeFocus: false

    // The step is active and was clicked: one more item of it is to be opened.
    signal clicked()
    // An arrow key: the stop is to move by `delta` steps.
    signal moveRequested(int delta)

    readonly property stepFacts cell: stepState.facts

    objectName: "StepWidget_" + root.habitKey + "_" + root.step
    // The cell that has the focus keeps its stop until the focus leaves it.
    activeFocusOnTab: root.interactive && root.cell.exists && (root.focusStop || root.activeFocus)
    onTakeFocusChanged: {
        if (root.takeFocus && root.cell.exists)
            root.forceActiveFocus(Qt.TabFocusReason);
    }

    Keys.onLeftPressed: root.moveRequested(-1)
    Keys.onRightPressed: root.moveRequested(1)
    Keys.onUpPressed: root.moveRequested(-7)
    Keys.onDownPressed: root.moveRequested(7)
    Keys.onSpacePressed: root.press()
    Keys.onReturnPressed: root.press()
    Keys.onEnterPressed: root.press()

    function press() {
        if (root.interactive && root.cell.active)
            root.clicked();
    }

    Accessible.role: Accessible.Button
    // Read again when the language changes.
    Accessible.name: L10n.ru, HabitCards.stepAccessibleName(root.facts ? root.facts.habit : null, root.step,
                                                            root.cell.openedItems,
                                                            root.cell.itemsPerStep)
    Accessible.focusable: root.cell.exists
    Accessible.ignored: !root.cell.exists
    Accessible.onPressAction: root.press()
    // Beyond the last step a cell is only background.
    color: root.cell.exists ? "transparent" : root.background

    StepCellState {
        id: stepState
        card: root.facts
        step: root.step
        animation: stepState.facts.moves ? root.listT : 1
    }

    // ComponentHosts rather than Loaders: the Loader of Qt 6.4 cannot build components bound to
    // this file.
    ComponentHost {
        active: root.cell.exists && root.cell.animatedBackground && root.animateCurrentStep
        anchors.fill: parent

        Item {
            CardGradient {
                objectName: "step_gradient"
                anchors.fill: parent
                colors: root.animatedColors
                animated: true
            }
            // Made only while the hint may still be due, and kept while it shows.
            ComponentHost {
                id: hint

                property bool kept: false

                active: root.interactive && (hint.kept || !HabitCards.backgroundHintShown)
                onItemChanged: hint.kept = hint.kept || hint.item !== null

                BackgroundHint { text: root.backgroundHintText }
            }
        }
    }

    // The letter, the cover, the date, the frame and the marks, painted as one.
    StepFace {
        objectName: "face"
        anchors.fill: parent
        cellState: stepState
        letterSize: root.sizes.letterSize
        dateSize: root.sizes.dateTextSize
        iconSize: root.sizes.touchIconSize
        fontFamily: Theme.fontFamily
        iconFontFamily: Theme.iconFontFamily
        closedColor: root.closedColor
        borderColor: root.background
        ringColor: root.grey
        pressed: button.pressed
        focusRing: root.activeFocus
    }

    MouseArea {
        id: button
        objectName: "habit_step_" + root.habitKey + "_" + root.step
        anchors.fill: parent
        enabled: root.interactive && root.cell.active
        Accessible.ignored: true
        onClicked: root.clicked()
    }
}
