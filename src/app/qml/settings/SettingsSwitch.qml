import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A setting that is on or off: its title at the start, the switch at the end; the whole row
// toggles it. The switch is drawn here: the style's handle carries its shadow in a layer, which
// the software renderer leaves out, so the handle would vanish there.
SwitchDelegate {
    id: root

    leftPadding: 16
    rightPadding: 16
    // Delegates take no focus by default; a setting is reached by Tab and toggled by Space.
    focusPolicy: Qt.TabFocus
    font.family: Theme.fontFamily
    font.pixelSize: 16

    contentItem: Label {
        text: root.text
        font: root.font
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        rightPadding: root.indicator.width + root.spacing
    }

    indicator: Item {
        implicitWidth: 40
        implicitHeight: 24
        x: root.width - width - root.rightPadding
        y: root.topPadding + (root.availableHeight - height) / 2

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: 3
            width: parent.width - 6
            height: 14
            radius: 7
            color: root.checked ? Qt.rgba(root.Material.accentColor.r, root.Material.accentColor.g,
                                          root.Material.accentColor.b, 0.5)
                                : AppTheme.dark ? "#5F5F5F" : "#B2B2B2"
            opacity: root.enabled ? 1 : 0.5
        }

        Rectangle {
            objectName: "switch_thumb"
            anchors.verticalCenter: parent.verticalCenter
            x: root.checked ? parent.width - width : 0
            width: 20
            height: 20
            radius: 10
            color: root.checked ? root.Material.accentColor : AppTheme.dark ? "#BDBDBD" : "#FAFAFA"
            border.width: root.checked ? 0 : 1
            border.color: AppTheme.dark ? "#757575" : "#BDBDBD"

            Behavior on x {
                NumberAnimation {
                    duration: 120
                }
            }
        }
    }
}
