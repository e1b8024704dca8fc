// Not bound: the Loader of Qt 6.4 cannot build components bound to this file's context.
import QtQuick
import TopWork

// The steps of a habit in rows of seven on the habit's gradient. Collapsed, only the row of
// today's step is open; the others open and close over the expand duration.
Item {
    id: root

    // The HabitCard this piece belongs to (its base type: the card names this file).
    required property HabitCardItem card
    readonly property HabitCardState facts: root.card.facts
    readonly property string habitKey: String(root.facts.habitId)
    // A formed habit's gradient keeps moving, when the setting allows it.
    readonly property bool animated: root.card.animateFinished && root.facts.finished

    // Whole pixels, as the cells.
    readonly property real rowHeight: Math.round(root.card.sizes.stepHeight)

    implicitHeight: root.card.sizes.gap + rows.implicitHeight

    Item {
        x: 12
        y: root.card.sizes.gap
        // A card narrower than its padding has no room for cells rather than a negative one.
        width: Math.max(0, root.width - 24)
        height: rows.implicitHeight

        CardGradient {
            anchors.fill: parent
            colors: root.animated ? root.facts.animatedColors : root.facts.gradientColors
            animated: root.animated
        }

        // Made only while the hint may still be due, and kept while it shows.
        Loader {
            id: hint

            property bool kept: false

            active: root.animated && root.card.interactive
                    && (hint.kept || !HabitCards.backgroundHintShown)
            onLoaded: hint.kept = true
            sourceComponent: BackgroundHint { text: root.facts.backgroundHintText }
        }

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: root.facts.rowCount

                AnimatedStepsRow {
                    id: stepsRow

                    required property int index

                    objectName: "steps_animation_" + root.habitKey + "_" + stepsRow.index
                    width: rows.width
                    shown: root.card.expanded || stepsRow.index === root.facts.currentRow
                    duration: root.card.expandMs

                    Item {
                        objectName: "steps_animation_child_" + root.habitKey + "_" + stepsRow.index
                        width: stepsRow.width
                        height: root.rowHeight

                        // A closed row has no cells: it is made as it starts to open and
                        // dropped once it has closed, so a collapsed card of many steps makes
                        // only the row of today.
                        Repeater {
                            model: stepsRow.shown || stepsRow.progress > 0 ? 7 : 0

                            // Cells stand on whole pixels, so that each cell's frame covers its
                            // cover and the gradient edge exactly.
                            StepCell {
                                required property int index

                                x: Math.round(index * rows.width / 7)
                                width: Math.round((index + 1) * rows.width / 7) - x
                                height: root.rowHeight
                                card: root.card
                                step: stepsRow.index * 7 + index
                            }
                        }
                    }
                }
            }
        }
    }
}
