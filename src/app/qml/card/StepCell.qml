pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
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

    readonly property stepFacts cell: cellState.facts
    // Where the date stands: under the letter, or under the tap hand on the cover.
    readonly property real openTop: (root.height - letter.height - date.height) / 2
    readonly property real closedTop: (root.height - root.sizes.touchIconSize - 4 - date.height) / 2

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
        id: cellState
        card: root.facts
        step: root.step
        animation: cellState.facts.moves ? root.listT : 1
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

    Text {
        id: letter
        objectName: "letter"
        visible: root.cell.exists
        y: root.openTop
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: cellState.letterShown ? root.cell.letter : ""
        color: "white"
        font.family: Theme.fontFamily
        font.weight: Font.Bold
        font.pixelSize: Math.round(root.sizes.letterSize)
    }

    // The plain cover, or the part of it a step of several items still has.
    Rectangle {
        objectName: "cover"
        visible: root.cell.exists && !cellState.revealing && cellState.coverShare > 0
        width: root.width
        height: root.height * cellState.coverShare
        color: root.closedColor
    }

    Text {
        objectName: "pointer"
        visible: root.cell.exists && cellState.closedLookShown && root.cell.pointer
        x: (root.width - width) / 2
        y: root.closedTop
        width: root.sizes.touchIconSize
        height: root.sizes.touchIconSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "touch_app"
        color: "white"
        font.family: Theme.iconFontFamily
        font.pixelSize: Math.round(root.sizes.touchIconSize)
    }

    Text {
        id: date
        objectName: "date"
        visible: root.cell.exists && root.cell.dateText.length > 0
                 && (cellState.closedLookShown || cellState.lookShown)
        y: cellState.closedLookShown ? root.closedTop + root.sizes.touchIconSize + 4 : root.openTop + letter.height
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.cell.dateText
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: Math.round(root.sizes.dateTextSize)
    }

    // A one-item step opening or closing: the letter under a white veil and a cover with a
    // growing or shrinking hole.
    ComponentHost {
        active: cellState.revealing
        anchors.fill: parent

        Item {
            Rectangle {
                anchors.fill: parent
                color: "white"
                opacity: cellState.fade
                visible: cellState.fade > 0
            }
            StepCover {
                objectName: "reveal_cover"
                anchors.fill: parent
                color: root.closedColor
                fraction: cellState.revealCut
                icon: root.cell.pointer ? "touch_app" : ""
                iconSize: root.sizes.touchIconSize
                iconFontFamily: Theme.iconFontFamily
                dateText: root.cell.dateText
                dateSize: Math.round(root.sizes.dateTextSize)
                fontFamily: Theme.fontFamily
                gap: 4
            }
        }
    }

    Image {
        id: frame

        readonly property real ratio: Screen.devicePixelRatio

        objectName: "frame"
        visible: root.cell.exists
        anchors.fill: parent
        source: HabitCards.dayShapeSource(root.cell.marked, root.background, root.grey,
                                          frame.ratio)
        sourceSize.width: Math.ceil(root.width * frame.ratio)
        sourceSize.height: Math.ceil(root.height * frame.ratio)
        smooth: true
    }

    MouseArea {
        id: button
        objectName: "habit_step_" + root.habitKey + "_" + root.step
        anchors.fill: parent
        enabled: root.interactive && root.cell.active
        Accessible.ignored: true
        onClicked: root.clicked()

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: 0.2
            visible: button.pressed
        }
    }

    // The keyboard's focus ring.
    Rectangle {
        objectName: "focus_ring"
        anchors.fill: parent
        anchors.margins: 2
        visible: root.activeFocus
        color: "transparent"
        border.width: 3
        border.color: "white"
        radius: 4

        Rectangle {
            anchors.fill: parent
            anchors.margins: 3
            color: "transparent"
            border.width: 1
            border.color: "#99000000"
            radius: 2
        }
    }
}
