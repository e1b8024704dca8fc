pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The bottom of an expanded card: the motivation, the reset button while a reset is offered and
// the switch for date labels on every row.
RevealHost {
    id: root

    required property HabitCardState facts
    required property habitSizes sizes
    required property bool expanded
    // How long the footer takes to open or close.
    required property int expandMs
    required property bool interactive
    // The card's list animation (previous habit 0 to current habit 1).
    required property real listT
    required property bool showAllDates
    required property color grey

    signal resetClicked()
    signal showAllDatesClicked()

    readonly property string habitKey: root.facts.habitKey

    shown: root.expanded
    duration: root.expandMs

    // Made only while the footer shows or moves: a collapsed card makes none of it. Placed by
    // bindings rather than by a Column, so that the height is known as soon as the card is made.
    Item {
        implicitHeight: actionsRow.y + actionsRow.height + 12

        InfoLine {
            id: motivationLine
            objectName: "habitMotivation_" + root.habitKey
            visible: root.facts.motivationText.length > 0
            x: 12
            y: root.sizes.gap
            width: parent.width - 24
            sizes: root.sizes
            grey: root.grey
            icon: "sentiment_satisfied_alt"
            text: root.facts.motivationText
        }

        // Both at the bottom of the row.
        Item {
            id: actionsRow
            x: 12
            y: root.facts.motivationText.length > 0 ? motivationLine.y + motivationLine.height : 0
            width: parent.width - 24
            height: Math.ceil(Math.max(resetReveal.implicitHeight,
                                       root.facts.hasDates ? showAllDates.implicitHeight : 0))

            HideShowTransition {
                id: resetReveal
                y: actionsRow.height - resetReveal.height
                shownBefore: root.facts.couldReset
                shownNow: root.facts.canReset
                animation: root.facts.couldReset !== root.facts.canReset ? root.listT : 1

                Item {
                    implicitWidth: resetButton.implicitWidth
                    implicitHeight: resetButton.y + resetButton.implicitHeight

                    TextButton {
                        id: resetButton
                        y: root.sizes.gap
                        objectName: "habit_reset_" + root.habitKey
                        enabled: root.interactive
                        text: L10n.t.reset
                        font.family: Theme.fontFamily
                        font.pixelSize: Math.round(root.sizes.resetTextSize)
                        font.capitalization: Font.AllUppercase
                        Material.foreground: "white"
                        onClicked: root.resetClicked()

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
                enabled: root.interactive
                iconName: "date_range"
                sizes: root.sizes
                color: root.showAllDates ? root.facts.startColor : root.grey
                label: root.facts.showAllDatesText
                onClicked: root.showAllDatesClicked()
            }
        }
    }
}
