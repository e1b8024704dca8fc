pragma ComponentBehavior: Bound
import QtQuick
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TopWork

// The floating round button that starts a new habit; the habit may also be planned for later.
// Made from the template with the style's looks drawn here: the style's own round button would
// load its shadow effect's files with the first screen, for a shadow this button draws itself.
T.RoundButton {
    id: root

    // The tooltip and the name screen readers read.
    readonly property string label: L10n.ru ? "Новая привычка" : "New habit"

    objectName: "new_habit"
    implicitWidth: 56
    implicitHeight: 56
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    highlighted: true
    text: "add"
    font.family: Theme.iconFontFamily
    font.pixelSize: Theme.iconSize
    font.capitalization: Font.MixedCase

    contentItem: Text {
        text: root.text
        font: root.font
        color: root.enabled ? root.Material.primaryHighlightedTextColor : root.Material.hintTextColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The style's button and its shadow, drawn without the layer the style would render them
    // through: that layer costs the first frame a render to a texture and a shader of its own.
    // The shadow is a few faint circles, a little deeper while the button is down; where
    // shadows are not drawn (the software renderer) the button stays flat, as other surfaces.
    background: Item {
        implicitWidth: 56
        implicitHeight: 56

        Repeater {
            model: Shadows.drawn ? 4 : 0

            Rectangle {
                required property int index

                readonly property real spread: 1 + index * 1.5

                x: -spread
                y: -spread + (root.down ? 4 : 2.5)
                width: root.width + 2 * spread
                height: root.height + 2 * spread
                radius: width / 2
                color: Qt.rgba(0, 0, 0, root.down ? 0.07 : 0.055)
            }
        }
        Rectangle {
            objectName: "new_habit_surface"
            anchors.fill: parent
            radius: width / 2
            color: root.enabled ? root.Material.highlightedButtonColor : root.Material.buttonDisabledColor

            ButtonShade {
                anchors.fill: parent
                button: root
                radius: width / 2
                pressedName: "new_habit_pressed"
            }
        }
    }

    T.ToolTip.visible: root.hovered || root.pressed || root.visualFocus
    T.ToolTip.text: root.label
    Accessible.name: root.label

    onClicked: NewHabitFlow.start()
}
