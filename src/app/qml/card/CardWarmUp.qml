pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The sample habits as expanded cards, never shown: built once out of sight soon after start-up,
// they have the types an open card needs (the buttons, the info lines, the footer) compiled before
// the first card that opens or arrives must build them within one frame.
Item {
    id: root

    readonly property var samples: DemoHabits.habits()

    visible: false
    width: 400

    Repeater {
        // A habit of several items a step with a motivation, one with missed steps (the reset
        // button) and a formed one (the formed line).
        model: 3

        HabitCard {
            required property int index

            width: 400
            habit: root.samples[index + 1]
            expanded: true
            interactive: false
        }
    }
}
