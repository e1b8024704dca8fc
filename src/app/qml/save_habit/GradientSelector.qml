pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// The habit's background: every gradient of the table in order, the chosen one shown.
FormComboBox {
    id: root

    required property SaveHabitForm form

    objectName: "gradient"
    label: L10n.t.gradient
    leadingIcon: "palette"
    model: HabitGradients.count
    currentIndex: root.form.gradientIndex
    onActivated: index => root.form.gradientIndex = index

    contentItem: Item {
        implicitHeight: 36

        GradientBox {
            width: Math.min(parent.width, implicitWidth)
            height: parent.height
            gradientIndex: root.currentIndex
        }
    }

    delegate: ItemDelegate {
        id: entry
        required property int index
        objectName: "gradient_" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        topPadding: 4
        bottomPadding: 4
        highlighted: root.highlightedIndex === index

        contentItem: GradientBox {
            gradientIndex: entry.index
        }
    }
}
