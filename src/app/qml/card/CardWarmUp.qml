pragma ComponentBehavior: Bound
import QtQuick
import TopWork

// The sample habits as expanded cards, never shown: built once out of sight soon after start-up,
// they have the types an open card needs (the buttons, the info lines, the footer) compiled before
// the first card that opens or arrives must build them within one frame.
Item {
    visible: false
    width: 400

    Repeater {
        model: DemoHabits.habits()

        HabitCard {
            required property var modelData

            width: 400
            habit: modelData
            expanded: true
            interactive: false
        }
    }
}
