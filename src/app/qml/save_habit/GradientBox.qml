pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import TopWork

// One entry of the gradient choice: a box filled with the gradient and its number in white.
Item {
    id: root

    required property int gradientIndex

    implicitWidth: 160
    implicitHeight: 36

    CardGradient {
        anchors.fill: parent
        colors: HabitGradients.colors(root.gradientIndex)
    }

    Label {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: "# " + root.gradientIndex
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 16
    }
}
