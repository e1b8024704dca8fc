import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import TopWork

// The floating round button that starts a new habit; the habit may also be planned for later.
RoundButton {
    id: root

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

    ToolTip.visible: root.hovered || root.pressed || root.visualFocus
    ToolTip.text: L10n.ru ? "Новая привычка" : "New habit"
    Accessible.name: root.ToolTip.text

    onClicked: NewHabitFlow.start()
}
