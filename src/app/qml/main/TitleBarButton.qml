import QtQuick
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

    background: ButtonShade {
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize
        button: root
        radius: width / 2
    }

    Accessible.name: root.tooltip.length > 0 ? root.tooltip : root.iconName
    // A hidden button (the developer's ones) is not read out.
    Accessible.ignored: !root.visible
    T.ToolTip.visible: (root.hovered || root.visualFocus) && root.tooltip.length > 0
    T.ToolTip.delay: 500
    T.ToolTip.text: root.tooltip
}
