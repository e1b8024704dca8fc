import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// White text on the accent colour, grey while disabled.
Button {
    id: root

    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.capitalization: Font.MixedCase
    Material.foreground: "white"

    contentItem: Label {
        text: root.text
        font: root.font
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // Drawn here rather than by the style: the style's raised button needs a layer for its
    // shadow, which the software renderer leaves blank.
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 36
        radius: 2
        color: !root.enabled ? Theme.greyColor(root.Material.theme === Material.Dark)
                             : root.down ? Qt.darker(root.Material.accent, 1.15)
                                         : root.Material.accent
    }
}
