// Not bound: the Loader of Qt 6.4 cannot build components bound to this file's context.
import QtQuick
import QtQuick.Window
import TopWork

// One step of a habit: its letter on the habit's colours when open, a grey cover with the date
// and the tap hand when not, a cover lifted by parts for a step of several items, and the frame
// that separates the cells and rings today's step. A click on an active step opens one more item.
Rectangle {
    id: root

    // The HabitCard this piece belongs to (its base type: the card names this file).
    required property HabitCardItem card
    required property int step

    readonly property HabitCardState facts: root.card.facts
    readonly property var sizes: root.card.sizes
    readonly property var cell: cellState.facts
    // Where the date stands: under the letter, or under the tap hand on the cover.
    readonly property real openTop: (root.height - letter.height - date.height) / 2
    readonly property real closedTop: (root.height - root.sizes.touchIconSize - 4 - date.height) / 2

    objectName: "StepWidget_" + root.facts.habitId + "_" + root.step
    // Beyond the last step a cell is only background.
    color: root.cell.exists ? "transparent" : root.card.background

    StepCellState {
        id: cellState
        card: root.facts
        step: root.step
        animation: cellState.facts.moves ? root.card.listT : 1
    }

    Loader {
        active: root.cell.exists && root.cell.animatedBackground && root.card.animateCurrentStep
        anchors.fill: parent
        sourceComponent: Item {
            CardGradient {
                objectName: "step_gradient"
                anchors.fill: parent
                colors: root.facts.animatedColors
                animated: true
            }
            Loader {
                id: hint

                property bool kept: false

                active: root.card.interactive && (hint.kept || !HabitCards.backgroundHintShown)
                onLoaded: hint.kept = true
                sourceComponent: BackgroundHint { text: root.facts.backgroundHintText }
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
        color: root.card.closedColor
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
    Loader {
        active: cellState.revealing
        anchors.fill: parent
        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: "white"
                opacity: cellState.fade
                visible: cellState.fade > 0
            }
            StepCover {
                objectName: "reveal_cover"
                anchors.fill: parent
                color: root.card.closedColor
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
        readonly property real ratio: Screen.devicePixelRatio

        objectName: "frame"
        visible: root.cell.exists
        anchors.fill: parent
        source: HabitCards.dayShapeSource(root.cell.marked, root.card.background, root.card.grey,
                                          ratio)
        sourceSize: Qt.size(Math.ceil(root.width * ratio), Math.ceil(root.height * ratio))
        smooth: true
    }

    MouseArea {
        id: button
        objectName: "habit_step_" + root.facts.habitId + "_" + root.step
        anchors.fill: parent
        enabled: root.card.interactive && root.cell.active
        Accessible.role: Accessible.Button
        Accessible.name: root.cell.letter
        onClicked: root.card.clickStep(root.step)

        Rectangle {
            anchors.fill: parent
            color: "white"
            opacity: 0.2
            visible: button.pressed
        }
    }
}
