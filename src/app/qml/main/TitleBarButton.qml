import QtQuick
import QtQuick.Controls.Material
// The tooltip through the template's attached property: the style's tooltip is loaded only when
// one first shows, not with every button.
import QtQuick.Templates as T
import TopWork

// An icon button of a title bar, with its tooltip on hover. Made from the template with the
// style's looks drawn here: the style's own tool button brings its ripple's module with it, and
// a title bar is on every first frame.
T.ToolButton {
    id: root

    property string iconName
    property color iconColor: AppTheme.onPrimary
    property string tooltip

    implicitWidth: Theme.iconButtonSize
    implicitHeight: Theme.iconButtonSize
    padding: 6

    contentItem: MaterialIcon {
        text: root.iconName
        color: root.iconColor
    }

    // Hover and keyboard focus, then the press, as the style shows them. Rounded only while
    // shown: the software renderer draws a rounded rectangle into a picture of its own, hidden or
    // not.
    background: Item {
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize

        Rectangle {
            anchors.fill: parent
            visible: root.enabled && (root.hovered || root.visualFocus)
            radius: visible ? width / 2 : 0
            color: root.Material.rippleColor
        }
        Rectangle {
            anchors.fill: parent
            visible: root.down
            radius: visible ? width / 2 : 0
            color: root.Material.rippleColor
        }
    }

    Accessible.name: root.tooltip.length > 0 ? root.tooltip : root.iconName
    // A hidden button (the developer's ones) is not read out.
    Accessible.ignored: !root.visible
    T.ToolTip.visible: (root.hovered || root.visualFocus) && root.tooltip.length > 0
    T.ToolTip.delay: 500
    T.ToolTip.text: root.tooltip
}
