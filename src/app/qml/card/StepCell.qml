pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// One step of a habit: its letter on the habit's colours when open, a grey cover with the date
// and the tap hand when not, a cover lifted by parts for a step of several items, and the frame
// that separates the cells and rings today's step, all painted by the item itself. A click, Space
// or Enter on an active step opens one more item; the arrow keys move the grid's keyboard stop.
// Its name, its keyboard stop and what it tells screen readers the item keeps itself.
StepFace {
    id: root

    // Today's open step on an animated gradient of its own, under the painted letter and frame.
    // A ComponentHost rather than a Loader: the Loader of Qt 6.4 cannot build components bound
    // to this file.
    ComponentHost {
        z: -1
        active: root.stepFacts.exists && root.stepFacts.animatedBackground && root.look !== null
                && root.look.animateCurrentStep
        anchors.fill: parent

        Item {
            CardGradient {
                objectName: "step_gradient"
                anchors.fill: parent
                // Made only while the step exists, so while its card does.
                colors: root.card.animatedColors
                animated: true
            }
            // Made only while the hint may still be due, and kept while it shows.
            ComponentHost {
                id: hint

                property bool kept: false

                active: root.look !== null && root.look.interactive
                        && (hint.kept || !HabitCards.backgroundHintShown)
                onItemChanged: hint.kept = hint.kept || hint.item !== null

                BackgroundHint { text: root.card ? root.card.backgroundHintText : "" }
            }
        }
    }
}
