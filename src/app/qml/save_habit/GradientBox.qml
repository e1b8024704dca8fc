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
        // A list of colours; the linter of Qt 6.4 reads the returned list as one colour.
        colors: HabitGradients.colors(root.gradientIndex) // qmllint disable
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
