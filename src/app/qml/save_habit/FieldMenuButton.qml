pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import QtQuick.Controls.Material
import TopWork

// The drop-down button at the end of a field: a menu of ready values, each entry named by
// `entryPrefix` followed by its value.
ToolButton {
    id: root

    property var entries: []
    property string entryPrefix
    readonly property alias menu: menu

    signal chosen(var entry)

    implicitWidth: 40
    implicitHeight: 40
    // Reached by Tab after its field; a click leaves the focus in the field.
    focusPolicy: Qt.TabFocus
    Accessible.name: L10n.ru ? "Выбрать из списка" : "Choose from the list"
    T.ToolTip.visible: root.hovered || root.visualFocus
    T.ToolTip.delay: 500
    T.ToolTip.text: root.Accessible.name

    contentItem: MaterialIcon {
        text: "arrow_drop_down"
        color: root.enabled ? root.Material.foreground : root.Material.hintTextColor
    }

    onClicked: menu.open()

    Menu {
        id: menu
        x: root.width - menu.width
        y: root.height
        // Wide enough for the longest letters words, which run to 21 letters.
        width: Math.min(320, root.Window.width - 16)
        font.family: Theme.fontFamily
        Material.elevation: Shadows.elevation(8)

        Instantiator {
            model: root.entries
            delegate: MenuItem {
                required property var modelData
                objectName: root.entryPrefix + modelData
                text: String(modelData)
                onTriggered: root.chosen(modelData)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object as MenuItem)
            onObjectRemoved: (index, object) => menu.removeItem(object as MenuItem)
        }
    }
}
