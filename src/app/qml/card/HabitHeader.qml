// Not bound: HideShowTransition builds its child through a Loader of its own, which Qt 6.4
// refuses for components bound to this file's context.
import QtQuick
import TopWork

// The top of a card: the name with the edit, delete and expand buttons, then the info lines with
// the archive control. Start date, period, the formed line and the actions show only expanded.
Item {
    id: root

    // The HabitCard this piece belongs to (its base type: the card names this file).
    required property HabitCardItem card
    readonly property HabitCardState facts: root.card.facts
    readonly property var sizes: root.card.sizes
    readonly property string habitKey: String(root.facts.habitId)

    implicitHeight: column.implicitHeight + 12

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24

        // The name takes what the buttons leave of the width. Placed by hand rather than by a
        // layout, which sizes its items only before the next frame: the card's height must be
        // known as soon as the card is made.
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
                color: root.facts.startColor
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(HabitCards.nameSize(root.sizes, root.facts.name))
                wrapMode: Text.Wrap
            }

            HorizontalReveal {
                id: actions
                x: name.width
                y: (nameRow.height - actions.height) / 2
                shown: root.card.expanded
                duration: root.card.expandMs

                // Made only while the buttons show or move.
                Loader {
                    active: actions.shown || actions.value > 0
                    sourceComponent: Row {
                        CardIconButton {
                            objectName: "edit_habit_" + root.habitKey
                            visible: !root.facts.archived
                            enabled: root.card.interactive
                            iconName: "edit"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.card.editClicked()
                        }
                        CardIconButton {
                            objectName: "delete_habit_" + root.habitKey
                            enabled: root.card.interactive
                            iconName: "close"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.card.deleteClicked()
                        }
                    }
                }
            }

            AnimatedRotation {
                id: expand
                x: nameRow.width - expand.width
                y: (nameRow.height - expand.height) / 2
                turned: root.card.expanded
                duration: root.card.expandMs

                CardIconButton {
                    objectName: "expand_habit_" + root.habitKey
                    enabled: root.card.interactive
                    iconName: "expand_more"
                    sizes: root.sizes
                    color: root.facts.startColor
                    onClicked: root.card.toggleExpanded()
                }
            }
        }

        Item {
            width: 1
            height: 4
        }

        // Info lines on the left, the archive control (expanded only) centred on their right.
        // Placed by hand: in a RowLayout a column whose lines take its width collapses to nothing.
        Item {
            width: parent.width
            height: Math.max(info.height, archiveControl.height * archiveControl.sizeValue)

            Column {
                id: info
                y: (parent.height - info.height) / 2
                width: parent.width - archiveControl.width

                AnimatedInsertRemove {
                    width: parent.width
                    shown: root.card.expanded
                    duration: root.card.expandMs

                    Column {
                        width: info.width

                        Item {
                            visible: root.facts.showStartDate
                            width: 1
                            height: root.sizes.gap
                        }
                        InfoLine {
                            objectName: "habit_start_date_" + root.habitKey
                            visible: root.facts.showStartDate
                            width: parent.width
                            card: root.card
                            icon: "calendar_today"
                            text: root.facts.startDateText
                        }
                        Item {
                            width: 1
                            height: root.sizes.gap
                        }
                        InfoLine {
                            objectName: "habit_period_" + root.habitKey
                            width: parent.width
                            card: root.card
                            icon: "event_repeat"
                            text: root.facts.periodText
                        }
                        Item {
                            width: 1
                            height: root.sizes.gap
                        }
                    }
                }

                InfoLine {
                    objectName: "habit_progress_" + root.habitKey
                    width: parent.width
                    card: root.card
                    icon: "trending_up"
                    text: root.facts.progressText
                    textFormat: Text.StyledText
                }

                AnimatedInsertRemove {
                    width: parent.width
                    shown: root.card.expanded
                    duration: root.card.expandMs

                    HideShowTransition {
                        width: parent.width
                        shownBefore: root.facts.wasFinished
                        shownNow: root.facts.finished
                        animation: root.facts.wasFinished !== root.facts.finished ? root.card.listT : 1

                        Column {
                            Item {
                                width: 1
                                height: root.sizes.gap
                            }
                            TextWithIcon {
                                objectName: "habit_formed_" + root.habitKey
                                width: parent.width
                                icon: "local_fire_department"
                                text: root.facts.formedText
                                size: root.sizes.formedTextSize
                                color: Theme.formedColor
                            }
                        }
                    }
                }
            }

            // The archive control: archive while active, unarchive while archived.
            HorizontalReveal {
                id: archiveControl
                anchors.right: parent.right
                y: (parent.height - archiveControl.height) / 2
                shown: root.card.expanded
                duration: root.card.expandMs

                Column {
                    HideShowTransition {
                        width: root.sizes.iconButtonSize
                        shownBefore: !root.facts.wasArchived
                        shownNow: !root.facts.archived
                        animation: root.facts.wasArchived !== root.facts.archived ? root.card.listT : 1

                        CardIconButton {
                            objectName: "archive_habit_" + root.habitKey
                            enabled: root.card.interactive
                            iconName: "archive"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.card.archive()
                        }
                    }
                    HideShowTransition {
                        width: root.sizes.iconButtonSize
                        shownBefore: root.facts.wasArchived
                        shownNow: root.facts.archived
                        animation: root.facts.wasArchived !== root.facts.archived ? root.card.listT : 1

                        CardIconButton {
                            objectName: "unarchive_habit_" + root.habitKey
                            enabled: root.card.interactive
                            iconName: "unarchive"
                            sizes: root.sizes
                            color: root.facts.startColor
                            onClicked: root.card.unarchive()
                        }
                    }
                }
            }
        }
    }
}
