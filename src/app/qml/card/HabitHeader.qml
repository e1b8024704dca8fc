pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The top of a card: the name with the edit, delete and expand buttons, then the info lines with
// the archive control. Start date, period, the formed line and the actions show only expanded.
// Everything is placed by bindings rather than by positioners or layouts, which place their
// items only before the next frame: the card's height must be known as soon as the card is made.
Item {
    id: root

    required property HabitCardState facts
    required property habitSizes sizes
    required property bool expanded
    // How long the expanded parts take to open or close.
    required property int expandMs
    required property bool interactive
    // The card's list animation (previous habit 0 to current habit 1).
    required property real listT
    required property color grey

    signal editClicked()
    signal deleteClicked()
    signal expandClicked()
    signal archiveClicked()
    signal unarchiveClicked()

    readonly property string habitKey: root.facts.habitKey

    implicitHeight: body.implicitHeight + 12

    Item {
        id: body
        x: 12
        y: 12
        width: root.width - 24
        implicitHeight: infoRow.y + infoRow.height

        // The name takes what the buttons leave of the width.
        Item {
            id: nameRow
            width: parent.width
            // Whole pixels, so that what follows stays on the pixel grid.
            height: Math.ceil(Math.max(name.implicitHeight, actions.implicitHeight,
                                       expand.implicitHeight))

            Text {
                id: name
                objectName: "habitName_" + root.habitKey
                y: (nameRow.height - name.height) / 2
                width: Math.max(0, nameRow.width - actions.width - expand.width)
                text: root.facts.name
                textFormat: Text.PlainText
                color: root.facts.startColor
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(root.sizes.nameSize(root.facts.name))
                wrapMode: Text.Wrap
            }

            // Made only while the buttons show or move.
            RevealHost {
                id: actions
                x: name.width
                y: (nameRow.height - actions.height) / 2
                orientation: Qt.Horizontal
                shown: root.expanded
                duration: root.expandMs

                Item {
                    implicitWidth: deleteButton.x + deleteButton.implicitWidth
                    implicitHeight: Math.max(root.facts.archived ? 0 : editButton.implicitHeight,
                                             deleteButton.implicitHeight)

                    CardIconButton {
                        id: editButton
                        objectName: "edit_habit_" + root.habitKey
                        visible: !root.facts.archived
                        enabled: root.interactive
                        iconName: "edit"
                        label: L10n.ru ? "Изменить" : "Edit"
                        sizes: root.sizes
                        color: root.facts.startColor
                        onClicked: root.editClicked()
                    }
                    CardIconButton {
                        id: deleteButton
                        objectName: "delete_habit_" + root.habitKey
                        x: root.facts.archived ? 0 : editButton.implicitWidth
                        enabled: root.interactive
                        iconName: "close"
                        label: L10n.t["delete"]
                        sizes: root.sizes
                        color: root.facts.startColor
                        onClicked: root.deleteClicked()
                    }
                }
            }

            AnimatedRotation {
                id: expand
                x: nameRow.width - expand.width
                y: (nameRow.height - expand.height) / 2
                turned: root.expanded
                duration: root.expandMs

                CardIconButton {
                    objectName: "expand_habit_" + root.habitKey
                    enabled: root.interactive
                    iconName: "expand_more"
                    label: root.expanded ? (L10n.ru ? "Свернуть" : "Collapse")
                                         : (L10n.ru ? "Развернуть" : "Expand")
                    sizes: root.sizes
                    color: root.facts.startColor
                    onClicked: root.expandClicked()
                }
            }
        }

        // Info lines on the left, the archive control (expanded only) centred on their right.
        Item {
            id: infoRow
            y: nameRow.height + 4
            width: parent.width
            height: Math.max(info.height, archiveControl.height * archiveControl.sizeValue)

            Item {
                id: info
                y: (parent.height - info.height) / 2
                width: parent.width - archiveControl.width
                height: formedReveal.y + formedReveal.height

                // Made only while the lines show or move: a collapsed card makes none of them.
                RevealHost {
                    id: expandedFacts
                    width: parent.width
                    shown: root.expanded
                    duration: root.expandMs

                    Item {
                        implicitHeight: periodLine.y + periodLine.height + root.sizes.gap

                        InfoLine {
                            id: startDateLine
                            objectName: "habit_start_date_" + root.habitKey
                            visible: root.facts.showStartDate
                            y: root.sizes.gap
                            width: parent.width
                            sizes: root.sizes
                            grey: root.grey
                            icon: "calendar_today"
                            text: root.facts.startDateText
                        }
                        InfoLine {
                            id: periodLine
                            objectName: "habit_period_" + root.habitKey
                            y: (root.facts.showStartDate ? startDateLine.y + startDateLine.height : 0)
                               + root.sizes.gap
                            width: parent.width
                            sizes: root.sizes
                            grey: root.grey
                            icon: "event_repeat"
                            text: root.facts.periodText
                        }
                    }
                }

                InfoLine {
                    id: progressLine
                    objectName: "habit_progress_" + root.habitKey
                    y: expandedFacts.height
                    width: parent.width
                    sizes: root.sizes
                    grey: root.grey
                    icon: "trending_up"
                    text: root.facts.progressText
                    textFormat: Text.StyledText
                }

                // Made only while the line may show or move.
                RevealHost {
                    id: formedReveal
                    y: progressLine.y + progressLine.height
                    width: parent.width
                    shown: root.expanded
                    duration: root.expandMs

                    HideShowTransition {
                        shownBefore: root.facts.wasFinished
                        shownNow: root.facts.finished
                        animation: root.facts.wasFinished !== root.facts.finished ? root.listT : 1

                        Item {
                            implicitHeight: formedLine.y + formedLine.height

                            TextWithIcon {
                                id: formedLine
                                objectName: "habit_formed_" + root.habitKey
                                y: root.sizes.gap
                                width: parent.width
                                icon: "local_fire_department"
                                text: root.facts.formedText
                                size: root.sizes.formedTextSize
                                color: Theme.formedColor
                                naturalWidth: false
                            }
                        }
                    }
                }
            }

            // The archive control: archive while active, unarchive while archived. Made only
            // while it shows or moves.
            RevealHost {
                id: archiveControl
                anchors.right: parent.right
                y: (parent.height - archiveControl.height) / 2
                orientation: Qt.Horizontal
                shown: root.expanded
                duration: root.expandMs

                Item {
                    implicitWidth: root.sizes.iconButtonSize
                    implicitHeight: unarchiveReveal.y + unarchiveReveal.height

                    HideShowTransition {
                        id: archiveReveal
                        width: root.sizes.iconButtonSize
                        shownBefore: !root.facts.wasArchived
                        shownNow: !root.facts.archived
                        animation: root.facts.wasArchived !== root.facts.archived ? root.listT : 1

                        CardIconButton {
                            objectName: "archive_habit_" + root.habitKey
                            enabled: root.interactive
                            iconName: "archive"
                            label: L10n.ru ? "В архив" : "Archive"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.archiveClicked()
                        }
                    }
                    HideShowTransition {
                        id: unarchiveReveal
                        y: archiveReveal.height
                        width: root.sizes.iconButtonSize
                        shownBefore: root.facts.wasArchived
                        shownNow: root.facts.archived
                        animation: root.facts.wasArchived !== root.facts.archived ? root.listT : 1

                        CardIconButton {
                            objectName: "unarchive_habit_" + root.habitKey
                            enabled: root.interactive
                            iconName: "unarchive"
                            label: L10n.ru ? "Из архива" : "Unarchive"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.unarchiveClicked()
                        }
                    }
                }
            }
        }
    }
}
