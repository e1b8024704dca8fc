pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A choice field of the habit form, drawn like the text fields: label above, the choice on an
// underline, an optional icon before it.
ComboBox {
    id: root

    property string label
    property string leadingIcon

    readonly property real iconSpace: root.leadingIcon.length > 0 ? 40 : 0

    topInset: 0
    bottomInset: 0
    leftInset: root.iconSpace
    topPadding: 28
    bottomPadding: 12
    leftPadding: root.iconSpace
    font.family: Theme.fontFamily
    font.pixelSize: 16
    flat: true

    // The choice in line with the text of the other fields.
    contentItem: Label {
        text: root.displayText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        font: root.font
        color: root.enabled ? root.Material.foreground : root.Material.hintTextColor
    }

    background: Item {
        implicitWidth: 120

        Rectangle {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: parent.width
            height: root.activeFocus || root.hovered ? 2 : 1
            color: root.activeFocus ? root.Material.accentColor
                 : root.hovered ? root.Material.primaryTextColor : root.Material.hintTextColor
        }
    }

    // The style gives the list a shadow whatever its elevation.
    Component.onCompleted: Shadows.flatten(root.popup.background, Qt.rgba(0, 0, 0, 0))

    FieldLabel {
        x: root.leftPadding
        text: root.label
        focused: root.activeFocus
    }

    MaterialIcon {
        visible: root.iconSpace > 0
        x: 0
        y: root.topPadding + (root.height - root.topPadding - root.bottomPadding - height) / 2
        text: root.leadingIcon
        color: root.Material.hintTextColor
    }
}
