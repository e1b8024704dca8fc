import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A row of the "More" menu: the icon, a gap of 12, the text.
MenuItem {
    id: root

    property string iconName
    // The icon in the primary colour instead of the text colour.
    property bool accent: false

    implicitHeight: 48
    // Neither checkable nor a submenu: the style's check box and arrow picture are not made, nor
    // the image readers that the picture would load.
    indicator: null
    arrow: null

    contentItem: Row {
        leftPadding: 4
        rightPadding: 8
        spacing: 12

        MaterialIcon {
            anchors.verticalCenter: parent.verticalCenter
            text: root.iconName
            color: root.accent ? AppTheme.primary : root.Material.foreground
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            font.family: Theme.fontFamily
            font.pixelSize: 16
        }
    }
}
