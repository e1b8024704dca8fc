import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A setting that is on or off: its title at the start, the switch at the end; the whole row
// toggles it.
SwitchDelegate {
    id: root

    leftPadding: 16
    rightPadding: 16
    font.family: Theme.fontFamily
    font.pixelSize: 16

    contentItem: Label {
        text: root.text
        font: root.font
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        rightPadding: root.indicator.width + root.spacing
    }
}
