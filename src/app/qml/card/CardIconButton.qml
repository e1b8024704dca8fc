import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// A round icon button of a card: a Material icon of the card's icon size in a square of the
// card's button size.
RoundButton {
    id: root

    // Ligature name of the Material icon.
    property string iconName
    required property habitSizes sizes
    property color color

    implicitWidth: root.sizes.iconButtonSize
    implicitHeight: root.sizes.iconButtonSize
    radius: root.sizes.iconButtonSize / 2
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    flat: true
    focusPolicy: Qt.NoFocus

    contentItem: Text {
        text: root.iconName
        color: root.enabled ? root.color : root.Material.hintTextColor
        font.family: Theme.iconFontFamily
        font.pixelSize: Math.round(root.sizes.iconSize)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
