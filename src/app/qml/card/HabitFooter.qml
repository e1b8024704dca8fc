// Not bound: HideShowTransition builds its child through a Loader of its own, which Qt 6.4
// refuses for components bound to this file's context.
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The bottom of an expanded card: the motivation, the reset button while a reset is offered and
// the switch for date labels on every row.
AnimatedInsertRemove {
    id: root

    // The HabitCard this piece belongs to (its base type: the card names this file).
    required property HabitCardItem card
    readonly property HabitCardState facts: root.card.facts
    readonly property var sizes: root.card.sizes
    readonly property string habitKey: String(root.facts.habitId)

    shown: root.card.expanded
    duration: root.card.expandMs

    // Made only while the footer shows or moves: a collapsed card makes none of it.
    Loader {
        width: root.width
        active: root.shown || root.value > 0
        sourceComponent: Item {
            implicitHeight: column.implicitHeight + 12

            Column {
                id: column
                x: 12
                width: parent.width - 24

                Item {
                    visible: root.facts.motivationText.length > 0
                    width: 1
                    height: root.sizes.gap
                }
                InfoLine {
                    objectName: "habitMotivation_" + root.habitKey
                    visible: root.facts.motivationText.length > 0
                    width: parent.width
                    card: root.card
                    icon: "sentiment_satisfied_alt"
                    text: root.facts.motivationText
                }

                // Both at the bottom of the row; placed by hand so that the height is known as soon
                // as the card is made.
                Item {
                    id: actionsRow
                    width: parent.width
                    height: Math.ceil(Math.max(resetReveal.implicitHeight,
                                               showAllDates.visible ? showAllDates.implicitHeight : 0))

                    HideShowTransition {
                        id: resetReveal
                        y: actionsRow.height - resetReveal.height
                        shownBefore: root.facts.couldReset
                        shownNow: root.facts.canReset
                        animation: root.facts.couldReset !== root.facts.canReset ? root.card.listT : 1

                        Column {
                            topPadding: root.sizes.gap

                            Button {
                                id: resetButton
                                objectName: "habit_reset_" + root.habitKey
                                enabled: root.card.interactive
                                text: L10n.t.reset
                                font.family: Theme.fontFamily
                                font.pixelSize: Math.round(root.sizes.resetTextSize)
                                font.capitalization: Font.AllUppercase
                                Material.foreground: "white"
                                onClicked: root.card.reset()

                                // Drawn here rather than by the style: the style's raised button
                                // needs a layer for its shadow, which the software renderer leaves
                                // blank, so the red would be lost there.
                                background: Item {
                                    implicitWidth: 64
                                    implicitHeight: 36

                                    Rectangle {
                                        anchors.fill: parent
                                        anchors.topMargin: 1
                                        anchors.bottomMargin: -1
                                        radius: 2
                                        color: "#40000000"
                                    }
                                    Rectangle {
                                        anchors.fill: parent
                                        radius: 2
                                        color: resetButton.down ? Qt.darker(Theme.resetColor, 1.15)
                                                                : Theme.resetColor
                                    }
                                }
                            }
                        }
                    }

                    CardIconButton {
                        id: showAllDates
                        objectName: "show_all_dates_" + root.habitKey
                        x: actionsRow.width - showAllDates.width
                        y: actionsRow.height - showAllDates.height
                        visible: root.facts.hasDates
                        enabled: root.card.interactive
                        iconName: "date_range"
                        sizes: root.sizes
                        color: root.card.showAllDates ? root.facts.startColor : root.card.grey
                        ToolTip.visible: hovered
                        ToolTip.delay: 500
                        ToolTip.text: root.facts.showAllDatesText
                        onClicked: root.card.toggleShowAllDates()
                    }
                }
            }
        }
    }
}
