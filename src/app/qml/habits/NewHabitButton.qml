import QtQuick
import QtQuick.Controls
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TopWork

// The floating round button that starts a new habit; the habit may also be planned for later.
RoundButton {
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
    Material.elevation: Shadows.elevation(6)

    T.ToolTip.visible: root.hovered || root.pressed || root.visualFocus
    T.ToolTip.text: root.label
    Accessible.name: root.label

    onClicked: NewHabitFlow.start()
}
