import QtQuick
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TopWork

// A round icon button of a card: a Material icon of the card's icon size in a square of the
// card's button size. Made from the template with the style's looks drawn here: the style's own
// round button would load its shadow effect's module with the first cards, for a flat button.
T.RoundButton {
    id: root

    // Ligature name of the Material icon.
    property string iconName
    required property habitSizes sizes
    property color color
    // What the button does, as its tooltip and for screen readers.
    property string label

    implicitWidth: root.sizes.iconButtonSize
    implicitHeight: root.sizes.iconButtonSize
    radius: root.sizes.iconButtonSize / 2
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    flat: true
    // Reached by Tab; a click leaves the focus where it was.
    focusPolicy: Qt.TabFocus
    Accessible.name: root.label
    Accessible.role: Accessible.Button
    T.ToolTip.visible: root.label.length > 0 && (root.hovered || root.visualFocus)
    T.ToolTip.delay: 500
    T.ToolTip.text: root.label

    // The style's flat round button, without its transparent disc.
    background: ButtonShade {
        button: root
        radius: root.radius
    }

    // The keyboard's focus ring.
    Rectangle {
        anchors.fill: parent
        visible: root.visualFocus
        radius: visible ? width / 2 : 0
        color: "transparent"
        border.width: 2
        border.color: root.color
    }

    contentItem: Text {
        width: root.availableWidth
        height: root.availableHeight
        text: root.iconName
        color: root.enabled ? root.color : root.Material.hintTextColor
        font.family: Theme.iconFontFamily
        font.pixelSize: Math.round(root.sizes.iconSize)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
